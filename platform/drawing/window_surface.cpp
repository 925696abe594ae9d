/*
 * Picks the way a window is filled from the name of Qt's platform plugin, trying the native
 * surface of X11 or Wayland first.
 */
#include "drawing/window_surface.h"

#include "drawing/backing_store_surface.h"
#include "drawing/wayland_surface.h"
#include "drawing/xrender_surface.h"

#include <QGuiApplication>

namespace Drawing {

std::unique_ptr<WindowSurface> WindowSurface::For(QWidget* window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        if (auto surface = XRenderSurface::Create(window))
            return surface;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        if (auto surface = WaylandSurface::Create(window))
            return surface;
    }
    // Reached on other platforms, and also when Create returned null above, so the caller gets a
    // surface either way.
    return std::make_unique<BackingStoreSurface>(window);
}

} // namespace Drawing
