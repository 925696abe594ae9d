#include "drawing/surfaces/toolkit_wayland.h"

#include "drawing/surfaces/shm_buffer_pair.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace Drawing::ToolkitWayland {

// Qt 6.4 hands out the display only through its private platform interface.
Runtime::ErrorOr<wl_display*> Display()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display)
        return Runtime::Failure {"the toolkit gives no Wayland display"};
    return display;
}

// Qt 6.4's shm store copies its whole image into its other buffer at every paint where the
// compositor still holds the one shown last (as wlroots' pixman renderer does until the
// next commit): most of a fill's time. Qt 6.8 copies only what has changed.
Runtime::ErrorOr<std::unique_ptr<OwnBuffers>> OwnBuffersFor(QWidget* window, wl_display* display)
{
    return ShmBufferPair::Create(window, display);
}

} // namespace Drawing::ToolkitWayland
