#include "drawing/surfaces/toolkit_wayland.h"

#include <QGuiApplication>

namespace Drawing::ToolkitWayland {

wl_display* Display()
{
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
}

// The shm store of Qt 6.5 and later copies only what changed since a buffer was last shown
// (measured on Qt 6.8), so fills are shown through it.
ErrorOr<std::unique_ptr<OwnBuffers>> OwnBuffersFor(QWidget*, wl_display*)
{
    return std::unique_ptr<OwnBuffers>();
}

} // namespace Drawing::ToolkitWayland
