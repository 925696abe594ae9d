/*
 * Shows a fill on Wayland by one of two routes, tried in order at each fill. Create settles
 * whether there are own buffers to try. Fill offers them the rectangle first and, where they
 * refuse it, paints the same rectangle through the toolkit's store and flushes the display.
 */
#include "drawing/surfaces/wayland_surface.h"

#include "drawing/surfaces/toolkit_wayland.h"
#include "drawing/surfaces/wayland_client.h"
#include "runtime/toolkit_workarounds.h"

#include <QPointer>
#include <QWidget>

namespace Drawing {

Runtime::ErrorOr<std::unique_ptr<WaylandSurface>> WaylandSurface::Create(QWidget* window)
{
    wl_display* display = TRY(ToolkitWayland::Display());
    // Must succeed before a surface exists: Fill's flush uses LoadedWaylandClient(), which
    // dereferences the lookup unchecked.
    TRY(Load<WaylandClient>());
    auto ownBuffers = ToolkitWayland::OwnBuffersFor(window, display);
    // Lacking own buffers does not fail Create: the reason is reported and each fill takes the
    // toolkit's route.
    if (!ownBuffers)
        BackingStoreSurface::SayWhy(ownBuffers.Reason());
    return std::unique_ptr<WaylandSurface>(new WaylandSurface(window, display, ownBuffers ? std::move(*ownBuffers) : nullptr));
}

WaylandSurface::WaylandSurface(QWidget* window, wl_display* display, std::unique_ptr<OwnBuffers> ownBuffers)
    : window_(window), toolkitSurface_(window), display_(display), ownBuffers_(std::move(ownBuffers))
{
}

void WaylandSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
    if (QImage* shown = ownBuffers_ ? BackingStoreSurface::ShownImage(window_) : nullptr) {
        const auto own = ownBuffers_->Fill(*shown, area, QColor(color.R(), color.G(), color.B(), color.A()));
        if (own)
            return;
        // Compared with the last reason, so a refusal repeated at every fill is reported once.
        if (own.Reason() != saidWhyNot_) {
            saidWhyNot_ = own.Reason();
            BackingStoreSurface::SayWhy(saidWhyNot_);
        }
    }
    // A close that the toolkit reads while it waits for a buffer waits for the event loop,
    // as on other platforms.
    const Runtime::ToolkitWorkarounds::CloseDeferral deferral(window_);
    toolkitSurface_.Fill(area, color);
    LoadedWaylandClient().wl_display_flush(display_);
}

} // namespace Drawing
