#include "platform/drawing/xrender_surface.h"

#include <QRect>

#include <cstdlib>
#include <optional>

namespace Drawing {
namespace {

std::optional<xcb_render_pictformat_t> formatOfVisual(xcb_connection_t* connection, xcb_visualid_t visual)
{
    xcb_render_query_pict_formats_reply_t* formats
        = xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr);
    if (!formats)
        return std::nullopt;
    std::optional<xcb_render_pictformat_t> found;
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats); screen.rem && !found; xcb_render_pictscreen_next(&screen)) {
        for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem && !found; xcb_render_pictdepth_next(&depth)) {
            for (auto candidate = xcb_render_pictdepth_visuals_iterator(depth.data); candidate.rem; xcb_render_pictvisual_next(&candidate)) {
                if (candidate.data->visual == visual) {
                    found = candidate.data->format;
                    break;
                }
            }
        }
    }
    std::free(formats);
    return found;
}

std::optional<xcb_visualid_t> visualOfWindow(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return std::nullopt;
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    return visual;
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

void waitUntilDone(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

std::unique_ptr<XRenderSurface> XRenderSurface::Create(QWidget* window)
{
    // The toolkit connected to the display that DISPLAY names, as it was given no arguments.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_query_extension_reply_t* render
        = xcb_connection_has_error(connection) ? nullptr : xcb_get_extension_data(connection, &xcb_render_id);
    const auto nativeWindow = static_cast<xcb_window_t>(window->winId());
    const std::optional<xcb_visualid_t> visual
        = render && render->present ? visualOfWindow(connection, nativeWindow) : std::nullopt;
    const std::optional<xcb_render_pictformat_t> format = visual ? formatOfVisual(connection, *visual) : std::nullopt;
    if (!format) {
        xcb_disconnect(connection);
        return nullptr;
    }

    const xcb_render_picture_t picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, picture, nativeWindow, *format, 0, nullptr);
    return std::unique_ptr<XRenderSurface>(new XRenderSurface(window, connection, picture));
}

XRenderSurface::~XRenderSurface()
{
    xcb_render_free_picture(connection_, picture_);
    xcb_disconnect(connection_);
}

void XRenderSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
    // Both edges are rounded, so that fills side by side stay side by side at any scale.
    const qreal ratio = window_->devicePixelRatioF();
    const int left = qRound(area.x() * ratio);
    const int top = qRound(area.y() * ratio);
    const int right = qRound((area.x() + area.width()) * ratio);
    const int bottom = qRound((area.y() + area.height()) * ratio);
    const xcb_rectangle_t rectangle {static_cast<int16_t>(left), static_cast<int16_t>(top),
                                     static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)};
    xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_OVER, picture_, premultiplied(color), 1, &rectangle);
    waitUntilDone(connection_);
}

} // namespace Drawing
