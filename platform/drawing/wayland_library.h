#pragma once

#include <wayland-client.h>

namespace Drawing {

// The functions of libwayland-client that the Wayland fill path calls, looked up in the
// copy that the toolkit's Wayland plugin has loaded, so that runs on other platforms do
// not load it at start-up.
struct WaylandLibrary {
    // Null where the library cannot be opened or lacks one of the functions.
    static const WaylandLibrary* Load();

    decltype(&wl_display_create_queue) display_create_queue;
    decltype(&wl_display_roundtrip_queue) display_roundtrip_queue;
    decltype(&wl_event_queue_destroy) event_queue_destroy;
};

} // namespace Drawing
