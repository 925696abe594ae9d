#pragma once

#include "drawing/surfaces/backing_store_surface.h"
#include "drawing/surfaces/own_buffers.h"
#include "runtime/error_or.h"

#include <string>

struct wl_display;

namespace Drawing {

// Paints into the toolkit's image of the window, as on other platforms (or shows the fill
// from buffers of its own, where the toolkit's store is slow: see toolkit_wayland.h), and
// sends the new picture to the compositor at once. The toolkit sends its requests when
// its event loop waits or when it runs out of buffers: while a handler runs, every few
// fills only.
class WaylandSurface final : public WindowSurface {
public:
    // Fails where the toolkit gives no Wayland display or libwayland-client fails it.
    static Runtime::ErrorOr<std::unique_ptr<WaylandSurface>> Create(QWidget* window);

    void Fill(const QRect& area, Color color) override;

private:
    WaylandSurface(QWidget* window, wl_display* display, std::unique_ptr<OwnBuffers> ownBuffers);

    QPointer<QWidget> window_;
    BackingStoreSurface toolkitSurface_;
    wl_display* display_;
    std::unique_ptr<OwnBuffers> ownBuffers_;
    // Why the last fill did not go through ownBuffers_, said once until it changes.
    std::string saidWhyNot_;
};

} // namespace Drawing
