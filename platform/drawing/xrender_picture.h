#pragma once

#include "drawing/color.h"
#include "drawing/xcb_library.h"

#include <memory>
#include <string>

namespace Drawing {

// A render picture of one X window, on a connection to the server of its own: waiting
// for replies on the toolkit's connection, which the toolkit's event reader thread reads
// too, made each fill about twice as slow.
class XRenderPicture {
public:
    // Null where the server cannot be reached, has no render extension or no picture format
    // for the window, and whyNot says which.
    static std::unique_ptr<XRenderPicture> Open(const XcbLibrary& xcb, xcb_window_t window, std::string& whyNot);

    ~XRenderPicture();
    XRenderPicture(const XRenderPicture&) = delete;
    XRenderPicture& operator=(const XRenderPicture&) = delete;

    // Blends the colour over the rectangle, in device pixels, and waits for the server to
    // have done it. False when the server has closed the connection, as when the client is
    // killed: the server then did not read the fill, unless it closed the connection just
    // after painting it.
    bool Fill(const xcb_rectangle_t& rectangle, Color color);

private:
    XRenderPicture(const XcbLibrary& xcb, xcb_connection_t* connection, xcb_render_picture_t picture)
        : xcb_(xcb), connection_(connection), picture_(picture)
    {
    }

    const XcbLibrary& xcb_;
    xcb_connection_t* connection_;
    xcb_render_picture_t picture_;
};

} // namespace Drawing
