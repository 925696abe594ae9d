#include "drawing/surfaces/window_surface.h"

#include "drawing/surfaces/backing_store_surface.h"
#include "drawing/surfaces/wayland_surface.h"
#include "drawing/surfaces/xrender_surface.h"

#include <QGuiApplication>

#include <string>

namespace Drawing {

std::unique_ptr<WindowSurface> WindowSurface::For(QWidget* window)
{
    const QString platform = QGuiApplication::platformName();
    std::string whyNot;
    if (platform == QLatin1String("xcb")) {
        if (auto surface = XRenderSurface::Create(window, whyNot))
            return surface;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        if (auto surface = WaylandSurface::Create(window, whyNot))
            return surface;
    } else {
        whyNot = "the toolkit's platform \"" + platform.toStdString() + "\" is neither X11 nor Wayland";
    }
    return BackingStoreSurface::Fallback(window, whyNot);
}

} // namespace Drawing
