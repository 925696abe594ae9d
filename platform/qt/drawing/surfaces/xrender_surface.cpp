#include "drawing/surfaces/xrender_surface.h"

#include "drawing/surfaces/library_functions.h"

#include <QRect>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Drawing {
namespace {

// The functions of libxcb and libxcb-render that a fill calls. The libraries are opened
// only when a window is first filled: linked into the program, they would lengthen every
// symbol lookup of the toolkit's at start-up.
struct XcbFunctions {
    decltype(&xcb_connect) connect;
    decltype(&xcb_connection_has_error) connection_has_error;
    decltype(&xcb_disconnect) disconnect;
    decltype(&xcb_flush) flush;
    decltype(&xcb_generate_id) generate_id;
    decltype(&xcb_get_extension_data) get_extension_data;
    decltype(&xcb_get_window_attributes) get_window_attributes;
    decltype(&xcb_get_window_attributes_reply) get_window_attributes_reply;
    decltype(&xcb_get_input_focus) get_input_focus;
    decltype(&xcb_get_input_focus_reply) get_input_focus_reply;

    xcb_extension_t* render_id;
    decltype(&xcb_render_query_pict_formats) render_query_pict_formats;
    decltype(&xcb_render_query_pict_formats_reply) render_query_pict_formats_reply;
    decltype(&xcb_render_query_pict_formats_screens_iterator) render_query_pict_formats_screens_iterator;
    decltype(&xcb_render_pictscreen_next) render_pictscreen_next;
    decltype(&xcb_render_pictscreen_depths_iterator) render_pictscreen_depths_iterator;
    decltype(&xcb_render_pictdepth_next) render_pictdepth_next;
    decltype(&xcb_render_pictdepth_visuals_iterator) render_pictdepth_visuals_iterator;
    decltype(&xcb_render_pictvisual_next) render_pictvisual_next;
    decltype(&xcb_render_create_picture) render_create_picture;
    decltype(&xcb_render_free_picture) render_free_picture;
    decltype(&xcb_render_fill_rectangles) render_fill_rectangles;
};

bool lookUpXcb(LibraryLookup& lookup, XcbFunctions& xcb)
{
    void* core = lookup.Open("libxcb.so.1");
    void* render = core ? lookup.Open("libxcb-render.so.0") : nullptr;
    return render && lookup.Find(core, "xcb_connect", xcb.connect)
        && lookup.Find(core, "xcb_connection_has_error", xcb.connection_has_error)
        && lookup.Find(core, "xcb_disconnect", xcb.disconnect)
        && lookup.Find(core, "xcb_flush", xcb.flush)
        && lookup.Find(core, "xcb_generate_id", xcb.generate_id)
        && lookup.Find(core, "xcb_get_extension_data", xcb.get_extension_data)
        && lookup.Find(core, "xcb_get_window_attributes", xcb.get_window_attributes)
        && lookup.Find(core, "xcb_get_window_attributes_reply", xcb.get_window_attributes_reply)
        && lookup.Find(core, "xcb_get_input_focus", xcb.get_input_focus)
        && lookup.Find(core, "xcb_get_input_focus_reply", xcb.get_input_focus_reply)
        && lookup.Find(render, "xcb_render_id", xcb.render_id)
        && lookup.Find(render, "xcb_render_query_pict_formats", xcb.render_query_pict_formats)
        && lookup.Find(render, "xcb_render_query_pict_formats_reply", xcb.render_query_pict_formats_reply)
        && lookup.Find(render, "xcb_render_query_pict_formats_screens_iterator", xcb.render_query_pict_formats_screens_iterator)
        && lookup.Find(render, "xcb_render_pictscreen_next", xcb.render_pictscreen_next)
        && lookup.Find(render, "xcb_render_pictscreen_depths_iterator", xcb.render_pictscreen_depths_iterator)
        && lookup.Find(render, "xcb_render_pictdepth_next", xcb.render_pictdepth_next)
        && lookup.Find(render, "xcb_render_pictdepth_visuals_iterator", xcb.render_pictdepth_visuals_iterator)
        && lookup.Find(render, "xcb_render_pictvisual_next", xcb.render_pictvisual_next)
        && lookup.Find(render, "xcb_render_create_picture", xcb.render_create_picture)
        && lookup.Find(render, "xcb_render_free_picture", xcb.render_free_picture)
        && lookup.Find(render, "xcb_render_fill_rectangles", xcb.render_fill_rectangles);
}

std::optional<xcb_render_pictformat_t> formatOfVisual(const XcbFunctions& xcb, xcb_connection_t* connection, xcb_visualid_t visual,
                                                      std::string& whyNot)
{
    xcb_render_query_pict_formats_reply_t* formats
        = xcb.render_query_pict_formats_reply(connection, xcb.render_query_pict_formats(connection), nullptr);
    if (!formats) {
        whyNot = "the X server did not list the render extension's picture formats";
        return std::nullopt;
    }
    std::optional<xcb_render_pictformat_t> found;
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
    std::free(formats);
    if (!found)
        whyNot = "the render extension has no picture format for the window's visual " + std::to_string(visual);
    return found;
}

std::optional<xcb_visualid_t> visualOfWindow(const XcbFunctions& xcb, xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes
        = xcb.get_window_attributes_reply(connection, xcb.get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return std::nullopt;
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    return visual;
}

std::optional<xcb_render_pictformat_t> formatOfWindow(const XcbFunctions& xcb, xcb_connection_t* connection, xcb_window_t window,
                                                      std::string& whyNot)
{
    if (const int error = xcb.connection_has_error(connection)) {
        whyNot = "no X connection for drawing could be made (xcb error " + std::to_string(error) + ")";
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* render = xcb.get_extension_data(connection, xcb.render_id);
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
        const int premultipliedValue = (value * alpha + 127) / 255;
        return static_cast<uint16_t>(premultipliedValue * 257);
    };
    return {channel(color.R()), channel(color.G()), channel(color.B()), static_cast<uint16_t>(color.A() * 257)};
}

// Both edges are rounded, so that fills side by side stay side by side at any scale.
xcb_rectangle_t devicePixels(const QRect& area, qreal ratio)
{
    const int left = qRound(area.x() * ratio);
    const int top = qRound(area.y() * ratio);
    const int right = qRound((area.x() + area.width()) * ratio);
    const int bottom = qRound((area.y() + area.height()) * ratio);
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<uint16_t>(right - left),
            static_cast<uint16_t>(bottom - top)};
}

} // namespace

// A render picture of one X window, on a connection to the server of its own: waiting
// for replies on the toolkit's connection, which the toolkit's event reader thread reads
// too, made each fill about twice as slow.
class XRenderPicture {
public:
    // Null, and whyNot says why, where XRenderSurface::Create is.
    static std::unique_ptr<XRenderPicture> Open(QWidget* window, std::string& whyNot)
    {
        const XcbFunctions* xcb = LoadLibraryFunctions<XcbFunctions, lookUpXcb>(whyNot);
        if (!xcb)
            return nullptr;
        // The toolkit connected to the display that DISPLAY names, as it was given no arguments.
        xcb_connection_t* connection = xcb->connect(nullptr, nullptr);
        const auto nativeWindow = static_cast<xcb_window_t>(window->winId());
        const std::optional<xcb_render_pictformat_t> format = formatOfWindow(*xcb, connection, nativeWindow, whyNot);
        if (!format) {
            xcb->disconnect(connection);
            return nullptr;
        }
        const xcb_render_picture_t picture = xcb->generate_id(connection);
        xcb->render_create_picture(connection, picture, nativeWindow, *format, 0, nullptr);
        return std::unique_ptr<XRenderPicture>(new XRenderPicture(*xcb, connection, picture));
    }

    ~XRenderPicture()
    {
        xcb_.render_free_picture(connection_, picture_);
        xcb_.flush(connection_);
        xcb_.disconnect(connection_);
    }
    XRenderPicture(const XRenderPicture&) = delete;
    XRenderPicture& operator=(const XRenderPicture&) = delete;

    // Blends the colour over the rectangle, in device pixels, and waits for the server to
    // have done it. False when the server has closed the connection, as when the client is
    // killed: the server then did not read the fill, unless it closed the connection just
    // after painting it.
    bool Fill(const xcb_rectangle_t& rectangle, Color color)
    {
        xcb_.render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_OVER, picture_, premultiplied(color), 1, &rectangle);
        xcb_get_input_focus_reply_t* done = xcb_.get_input_focus_reply(connection_, xcb_.get_input_focus(connection_), nullptr);
        const bool lost = !done && xcb_.connection_has_error(connection_);
        std::free(done);
        return !lost;
    }

private:
    XRenderPicture(const XcbFunctions& xcb, xcb_connection_t* connection, xcb_render_picture_t picture)
        : xcb_(xcb), connection_(connection), picture_(picture)
    {
    }

    const XcbFunctions& xcb_;
    xcb_connection_t* connection_;
    xcb_render_picture_t picture_;
};

std::unique_ptr<XRenderSurface> XRenderSurface::Create(QWidget* window, std::string& whyNot)
{
    std::unique_ptr<XRenderPicture> picture = XRenderPicture::Open(window, whyNot);
    return picture ? std::unique_ptr<XRenderSurface>(new XRenderSurface(window, std::move(picture))) : nullptr;
}

XRenderSurface::XRenderSurface(QWidget* window, std::unique_ptr<XRenderPicture> picture)
    : window_(window), picture_(std::move(picture))
{
}

XRenderSurface::~XRenderSurface() = default;

void XRenderSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
    const xcb_rectangle_t rectangle = devicePixels(area, window_->devicePixelRatioF());
    if (!picture_) {
        fallback_->Fill(area, color);
    } else if (!picture_->Fill(rectangle, color)) {
        std::string whyNot;
        picture_ = XRenderPicture::Open(window_, whyNot);
        if (picture_) {
            std::fputs("Pestrol: the X connection for drawing was lost; drawing on a new one\n", stderr);
            picture_->Fill(rectangle, color);
        } else {
            std::fputs("Pestrol: the X connection for drawing was lost; drawing through the toolkit\n", stderr);
            fallback_ = BackingStoreSurface::Fallback(window_, whyNot);
            fallback_->Fill(area, color);
        }
    }
}

} // namespace Drawing
