#pragma once

#include "platform/drawing/backing_store_surface.h"

struct wl_display;
struct wl_event_queue;

namespace Drawing {

struct WaylandLibrary;

// Paints into the toolkit's image of the window, as on other platforms, and waits until
// the compositor has taken the new picture. The toolkit sends its requests when its event
// loop waits or when it runs out of buffers: while a handler runs, every few fills only.
class WaylandSurface final : public WindowSurface {
public:
    // Null where the toolkit does not talk to a Wayland compositor.
    static std::unique_ptr<WaylandSurface> Create(QWidget* window);

    ~WaylandSurface() override;

    void Fill(const QRect& area, Color color) override;

private:
    WaylandSurface(QWidget* window, const WaylandLibrary& wayland, wl_display* display, wl_event_queue* queue)
        : window_(window), toolkitSurface_(window), wayland_(wayland), display_(display), queue_(queue)
    {
    }

    QPointer<QWidget> window_;
    BackingStoreSurface toolkitSurface_;
    const WaylandLibrary& wayland_;
    wl_display* display_;
    // Our own, so that waiting for the compositor dispatches none of the toolkit's events.
    wl_event_queue* queue_;
};

} // namespace Drawing
