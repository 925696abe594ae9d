#pragma once

#include "runtime/error_or.h"
#include "drawing/surfaces/own_buffers.h"

#include <memory>

class QWidget;
struct wl_display;

// What the Wayland fills need of the toolkit, which differs between Qt versions: the build
// compiles toolkit_wayland_qt6_4.cpp on Qt 6.4 and toolkit_wayland_qt6_5.cpp on Qt 6.5
// and later.
namespace Drawing::ToolkitWayland {

// The toolkit's connection to the compositor.
Runtime::ErrorOr<wl_display*> Display();

// Buffers of the layer's own that fills are shown from, where the toolkit's store is slow
// to show them; null where it is not.
Runtime::ErrorOr<std::unique_ptr<OwnBuffers>> OwnBuffersFor(QWidget* window, wl_display* display);

} // namespace Drawing::ToolkitWayland
