/*
 * Blends rectangles onto an X window through a render picture on a connection of its own. Open
 * connects, then checks the connection, the extension, the window's visual and the picture format
 * for that visual, each step needing the one before, and creates the picture last. Fill sends one
 * rectangle and waits until the server has handled it. The destructor gives back the picture and
 * then the connection.
 */
#include "drawing/xrender_picture.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Drawing {
namespace {

std::optional<xcb_render_pictformat_t> formatOfVisual(const XcbLibrary& xcb, xcb_connection_t* connection, xcb_visualid_t visual,
                                                      std::string& whyNot)
{
    // The inner call sends the request and the outer one waits for its reply. With nullptr for the
    // error, a failure shows only as a null reply.
    xcb_render_query_pict_formats_reply_t* formats
        = xcb.render_query_pict_formats_reply(connection, xcb.render_query_pict_formats(connection), nullptr);
    if (!formats) {
        whyNot = "the X server did not list the render extension's picture formats";
        return std::nullopt;
    }
    std::optional<xcb_render_pictformat_t> found;
    // The reply nests visuals in depths and depths in screens, and rem counts the items left. The
    // break below leaves only the innermost loop, so the tests of found end the outer two.
    for (auto screen = xcb.render_query_pict_formats_screens_iterator(formats); screen.rem && !found; xcb.render_pictscreen_next(&screen)) {
        for (auto depth = xcb.render_pictscreen_depths_iterator(screen.data); depth.rem && !found; xcb.render_pictdepth_next(&depth)) {
            for (auto candidate = xcb.render_pictdepth_visuals_iterator(depth.data); candidate.rem; xcb.render_pictvisual_next(&candidate)) {
                if (candidate.data->visual == visual) {
                    found = candidate.data->format;
                    break;
                }
            }
        }
    }
    // The caller owns an xcb reply and frees it. The iterators point into this block, so it goes
    // only after the search; found holds a copy.
    std::free(formats);
    if (!found)
        whyNot = "the render extension has no picture format for the window's visual " + std::to_string(visual);
    return found;
}

std::optional<xcb_visualid_t> visualOfWindow(const XcbLibrary& xcb, xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes
        = xcb.get_window_attributes_reply(connection, xcb.get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return std::nullopt;
    // Copied out before the reply that holds it is freed.
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    return visual;
}

std::optional<xcb_render_pictformat_t> formatOfWindow(const XcbLibrary& xcb, xcb_connection_t* connection, xcb_window_t window,
                                                      std::string& whyNot)
{
    // xcb_connect does not return null on failure but a connection in an error state, so this test
    // has to come before the first request.
    if (const int error = xcb.connection_has_error(connection)) {
        whyNot = "no X connection for drawing could be made (xcb error " + std::to_string(error) + ")";
        return std::nullopt;
    }
    // This data is cached by the connection and belongs to it, so unlike the replies it must not
    // be freed here.
    const xcb_query_extension_reply_t* render = xcb.get_extension_data(connection, xcb.render_id);
    // Null means that no answer came; present being 0 is the server's own no.
    if (!render || !render->present) {
        whyNot = render ? "the X server has no RENDER extension" : "the X server did not say whether it has the RENDER extension";
        return std::nullopt;
    }
    const std::optional<xcb_visualid_t> visual = visualOfWindow(xcb, connection, window);
    if (!visual) {
        whyNot = "the X server did not give the window's attributes";
        return std::nullopt;
    }
    return formatOfVisual(xcb, connection, *visual, whyNot);
}

// The render extension takes colours premultiplied by alpha, 16 bits a channel. Rounding
// to 8 bits here first makes blending a colour over itself leave it exactly as it was.
xcb_render_color_t premultiplied(Color color)
{
    auto channel = [alpha = color.A()](int value) {
        // Adding 127 rounds to the nearest instead of down: value 100 at alpha 130 gives 13127 /
        // 255 = 51, where 13000 / 255 would give 50.
        const int premultipliedValue = (value * alpha + 127) / 255;
        // Times 257 stretches 8 bits to the full 16: 255 becomes 65535, and 51 becomes 13107.
        return static_cast<uint16_t>(premultipliedValue * 257);
    };
    return {channel(color.R()), channel(color.G()), channel(color.B()), static_cast<uint16_t>(color.A() * 257)};
}

} // namespace

std::unique_ptr<XRenderPicture> XRenderPicture::Open(const XcbLibrary& xcb, xcb_window_t window, std::string& whyNot)
{
    // The toolkit connected to the display that DISPLAY names, as it was given no arguments.
    xcb_connection_t* connection = xcb.connect(nullptr, nullptr);
    const std::optional<xcb_render_pictformat_t> format = formatOfWindow(xcb, connection, window, whyNot);
    if (!format) {
        // A connection that failed still has to be disconnected, which frees its memory.
        xcb.disconnect(connection);
        return nullptr;
    }

    const xcb_render_picture_t picture = xcb.generate_id(connection);
    // The 0 and nullptr set no attributes, so the picture keeps its defaults. No reply is awaited
    // here; the request reaches the server ahead of the first fill, as both use this connection.
    xcb.render_create_picture(connection, picture, window, *format, 0, nullptr);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<XRenderPicture>(new XRenderPicture(xcb, connection, picture));
}

XRenderPicture::~XRenderPicture()
{
    xcb_.render_free_picture(connection_, picture_);
    // Requests wait in xcb's buffer, so the one above is sent before the connection closes.
    xcb_.flush(connection_);
    xcb_.disconnect(connection_);
}

bool XRenderPicture::Fill(const xcb_rectangle_t& rectangle, Color color)
{
    xcb_.render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_OVER, picture_, premultiplied(color), 1, &rectangle);
    // A fill has no reply of its own. The server handles the requests of one connection in order,
    // so the answer to this small question shows that the fill before it was handled.
    xcb_get_input_focus_reply_t* done = xcb_.get_input_focus_reply(connection_, xcb_.get_input_focus(connection_), nullptr);
    // A missing reply alone does not count as a loss; the connection must be in an error state
    // too.
    const bool lost = !done && xcb_.connection_has_error(connection_);
    std::free(done);
    return !lost;
}

} // namespace Drawing
