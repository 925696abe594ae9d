#pragma once

#include "drawing/surfaces/backing_store_surface.h"

#include <string>

struct wl_display;

namespace Drawing {

struct WaylandClientFunctions;

// Paints into the toolkit's image of the window, as on other platforms, and sends the new
// picture to the compositor at once. The toolkit sends its requests when its event loop
// waits or when it runs out of buffers: while a handler runs, every few fills only.
class WaylandSurface final : public WindowSurface {
public:
    // Null where the toolkit gives no Wayland display or libwayland-client fails it, and
    // whyNot says which.
    static std::unique_ptr<WaylandSurface> Create(QWidget* window, std::string& whyNot);

    void Fill(const QRect& area, Color color) override;

private:
    WaylandSurface(QWidget* window, const WaylandClientFunctions& client, wl_display* display)
        : window_(window), toolkitSurface_(window), client_(client), display_(display)
    {
    }

    QPointer<QWidget> window_;
    BackingStoreSurface toolkitSurface_;
    const WaylandClientFunctions& client_;
    wl_display* display_;
};

} // namespace Drawing
