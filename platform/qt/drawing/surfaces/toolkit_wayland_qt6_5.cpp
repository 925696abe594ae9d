#include "drawing/surfaces/toolkit_wayland.h"

#include <QGuiApplication>

namespace Drawing::ToolkitWayland {

Runtime::ErrorOr<wl_display*> Display()
{
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    wl_display* display = wayland ? wayland->display() : nullptr;
    if (!display)
        return Runtime::Failure {"the toolkit gives no Wayland display"};
    return display;
}

// The shm store of Qt 6.5 and later copies only what changed since a buffer was last shown
// (measured on Qt 6.8), so fills are shown through it.
Runtime::ErrorOr<std::unique_ptr<OwnBuffers>> OwnBuffersFor(QWidget*, wl_display*)
{
    return std::unique_ptr<OwnBuffers>();
}

} // namespace Drawing::ToolkitWayland
