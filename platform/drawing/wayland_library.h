#pragma once

#include <wayland-client.h>

#include <string>

namespace Drawing {

// The function of libwayland-client that the Wayland fill path calls, looked up in the
// copy that the toolkit's Wayland plugin has loaded, so that runs on other platforms do
// not load it at start-up.
struct WaylandLibrary {
    // Null where the library cannot be opened or lacks the function, and whyNot says which.
    static const WaylandLibrary* Load(std::string& whyNot);

    decltype(&wl_display_flush) display_flush;
};

} // namespace Drawing
