/*
 * Chooses how a window is painted from the platform name that the toolkit reports, and falls back
 * to the toolkit's backing store when that choice fails.
 */
#include "drawing/surfaces/window_surface.h"

#include "drawing/surfaces/backing_store_surface.h"
#include "drawing/surfaces/wayland_surface.h"
#include "drawing/surfaces/xrender_surface.h"

#include <QGuiApplication>

namespace Drawing {
namespace {

Runtime::ErrorOr<std::unique_ptr<WindowSurface>> fastestFor(QWidget* window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return XRenderSurface::Create(window);
    // Matched by prefix, so that a name such as "wayland-egl" counts too.
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandSurface::Create(window);
    return Runtime::Failure {"the toolkit's platform \"" + platform.toStdString() + "\" is neither X11 nor Wayland"};
}

} // namespace

std::unique_ptr<WindowSurface> WindowSurface::For(QWidget* window)
{
    Runtime::ErrorOr<std::unique_ptr<WindowSurface>> surface = fastestFor(window);
    // Callers see no error: the reason is handed to the fallback.
    return surface ? std::move(*surface) : BackingStoreSurface::Fallback(window, surface.Reason());
}

} // namespace Drawing
