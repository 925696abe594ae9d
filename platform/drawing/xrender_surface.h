#pragma once

#include "platform/drawing/window_surface.h"

#include <QPointer>
#include <QWidget>

#include <xcb/render.h>

namespace Drawing {

// Fills the window on the X server with the render extension and waits for the server
// to have done it. The toolkit's next flush of that area paints over the fills.
//
// It talks to the server on a connection of its own: waiting for replies on the
// toolkit's connection, which the toolkit's event reader thread reads too, made each
// fill about twice as slow.
class XRenderSurface final : public WindowSurface {
public:
    // Null where the server cannot be reached or has no render extension.
    static std::unique_ptr<XRenderSurface> Create(QWidget* window);

    ~XRenderSurface() override;

    void Fill(const QRect& area, Color color) override;

private:
    XRenderSurface(QWidget* window, xcb_connection_t* connection, xcb_render_picture_t picture)
        : window_(window), connection_(connection), picture_(picture)
    {
    }

    QPointer<QWidget> window_;
    xcb_connection_t* connection_;
    xcb_render_picture_t picture_;
};

} // namespace Drawing
