#include "drawing/surfaces/xrender_surface.h"

#include "drawing/surfaces/xcb_library.h"

#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Drawing {
namespace {

// The libraries, each looked up once.
struct XcbLibraries {
    const Xcb& xcb;
    const XcbRender& render;
};

Runtime::ErrorOr<XcbLibraries> loadXcb()
{
    const Xcb* xcb = TRY(Load<Xcb>());
    const XcbRender* render = TRY(Load<XcbRender>());
    return XcbLibraries {*xcb, *render};
}

Runtime::ErrorOr<xcb_render_pictformat_t> formatOfVisual(const XcbLibraries& x, xcb_connection_t* connection, xcb_visualid_t visual)
{
    const XcbRender& render = x.render;
    xcb_render_query_pict_formats_reply_t* formats
        = render.xcb_render_query_pict_formats_reply(connection, render.xcb_render_query_pict_formats(connection), nullptr);
    if (!formats)
        return Runtime::Failure {"the X server did not list the render extension's picture formats"};
    std::optional<xcb_render_pictformat_t> found;
    for (auto screen = render.xcb_render_query_pict_formats_screens_iterator(formats); screen.rem && !found;
         render.xcb_render_pictscreen_next(&screen)) {
        for (auto depth = render.xcb_render_pictscreen_depths_iterator(screen.data); depth.rem && !found;
             render.xcb_render_pictdepth_next(&depth)) {
            for (auto candidate = render.xcb_render_pictdepth_visuals_iterator(depth.data); candidate.rem;
                 render.xcb_render_pictvisual_next(&candidate)) {
                if (candidate.data->visual == visual) {
                    found = candidate.data->format;
                    break;
                }
            }
        }
    }
    std::free(formats);
    if (!found)
        return Runtime::Failure {"the render extension has no picture format for the window's visual " + std::to_string(visual)};
    return *found;
}

Runtime::ErrorOr<xcb_visualid_t> visualOfWindow(const Xcb& xcb, xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes
        = xcb.xcb_get_window_attributes_reply(connection, xcb.xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return Runtime::Failure {"the X server did not give the window's attributes"};
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    return visual;
}

Runtime::ErrorOr<xcb_render_pictformat_t> formatOfWindow(const XcbLibraries& x, xcb_connection_t* connection, xcb_window_t window)
{
    if (const int error = x.xcb.xcb_connection_has_error(connection))
        return Runtime::Failure {"no X connection for drawing could be made (xcb error " + std::to_string(error) + ")"};
    const xcb_query_extension_reply_t* render = x.xcb.xcb_get_extension_data(connection, x.render.xcb_render_id);
    if (!render || !render->present)
        return Runtime::Failure {render ? "the X server has no RENDER extension" : "the X server did not say whether it has the RENDER extension"};
    const xcb_visualid_t visual = TRY(visualOfWindow(x.xcb, connection, window));
    return formatOfVisual(x, connection, visual);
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
    // Fails where XRenderSurface::Create does.
    static Runtime::ErrorOr<std::unique_ptr<XRenderPicture>> Open(QWidget* window)
    {
        const XcbLibraries x = TRY(loadXcb());
        // The toolkit connected to the display that DISPLAY names, as it was given no arguments.
        xcb_connection_t* connection = x.xcb.xcb_connect(nullptr, nullptr);
        const auto nativeWindow = static_cast<xcb_window_t>(window->winId());
        const Runtime::ErrorOr<xcb_render_pictformat_t> format = formatOfWindow(x, connection, nativeWindow);
        if (!format) {
            x.xcb.xcb_disconnect(connection);
            return format.Fail();
        }
        const xcb_render_picture_t picture = x.xcb.xcb_generate_id(connection);
        x.render.xcb_render_create_picture(connection, picture, nativeWindow, *format, 0, nullptr);
        return std::unique_ptr<XRenderPicture>(new XRenderPicture(x, connection, picture));
    }

    ~XRenderPicture()
    {
        x_.render.xcb_render_free_picture(connection_, picture_);
        x_.xcb.xcb_flush(connection_);
        x_.xcb.xcb_disconnect(connection_);
    }
    XRenderPicture(const XRenderPicture&) = delete;
    XRenderPicture& operator=(const XRenderPicture&) = delete;

    // Blends the colour over the rectangle, in device pixels, and waits for the server to
    // have done it. Fails when the server has closed the connection, as when the client is
    // killed: the server then did not read the fill, unless it closed the connection just
    // after painting it.
    Runtime::ErrorOr<void> Fill(const xcb_rectangle_t& rectangle, Color color)
    {
        x_.render.xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_OVER, picture_, premultiplied(color), 1, &rectangle);
        const Xcb& xcb = x_.xcb;
        xcb_get_input_focus_reply_t* done = xcb.xcb_get_input_focus_reply(connection_, xcb.xcb_get_input_focus(connection_), nullptr);
        const bool lost = !done && xcb.xcb_connection_has_error(connection_);
        std::free(done);
        if (lost)
            return Runtime::Failure {"the X connection for drawing was lost"};
        return {};
    }

private:
    XRenderPicture(XcbLibraries x, xcb_connection_t* connection, xcb_render_picture_t picture)
        : x_(x), connection_(connection), picture_(picture)
    {
    }

    XcbLibraries x_;
    xcb_connection_t* connection_;
    xcb_render_picture_t picture_;
};

Runtime::ErrorOr<std::unique_ptr<XRenderSurface>> XRenderSurface::Create(QWidget* window)
{
    std::unique_ptr<XRenderPicture> picture = TRY(XRenderPicture::Open(window));
    return std::unique_ptr<XRenderSurface>(new XRenderSurface(window, std::move(picture)));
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
    } else if (const Runtime::ErrorOr<void> filled = picture_->Fill(rectangle, color); !filled) {
        Runtime::ErrorOr<std::unique_ptr<XRenderPicture>> reopened = XRenderPicture::Open(window_);
        if (reopened) {
            std::fprintf(stderr, "Pestrol: %s; drawing on a new one\n", filled.Reason().c_str());
            picture_ = std::move(*reopened);
            // Should the new connection be lost at once, the next fill finds it out.
            (void)picture_->Fill(rectangle, color);
        } else {
            std::fprintf(stderr, "Pestrol: %s; drawing through the toolkit\n", filled.Reason().c_str());
            picture_.reset();
            fallback_ = BackingStoreSurface::Fallback(window_, reopened.Reason());
            fallback_->Fill(area, color);
        }
    }
}

} // namespace Drawing
