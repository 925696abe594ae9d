#pragma once

#include "drawing/surfaces/backing_store_surface.h"

#include <QtGlobal>

#include <string>

struct wl_display;

namespace Drawing {

class ShmBufferPair;
struct WaylandClientFunctions;

// Paints into the toolkit's image of the window, as on other platforms (and on Qt 6.4 shows
// it from buffers of its own, below), and sends the new picture to the compositor at once.
// The toolkit sends its requests when its event loop waits or when it runs out of buffers:
// while a handler runs, every few fills only.
class WaylandSurface final : public WindowSurface {
public:
    // Null where the toolkit gives no Wayland display or libwayland-client fails it, and
    // whyNot says which.
    static std::unique_ptr<WaylandSurface> Create(QWidget* window, std::string& whyNot);

    ~WaylandSurface() override;

    void Fill(const QRect& area, Color color) override;

private:
    WaylandSurface(QWidget* window, const WaylandClientFunctions& client, wl_display* display);

    QPointer<QWidget> window_;
    BackingStoreSurface toolkitSurface_;
    const WaylandClientFunctions& client_;
    wl_display* display_;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's shm store copies its whole image into its other buffer at every paint where
    // the compositor still holds the one shown last (as wlroots' pixman renderer does until
    // the next commit): most of a fill's time. Qt 6.8 copies only what has changed. So on
    // Qt 6.4 fills are shown from buffers of the layer's own, where the pair can be had.
    std::unique_ptr<ShmBufferPair> ownBuffers_;
#endif
};

} // namespace Drawing
