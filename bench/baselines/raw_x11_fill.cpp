// The floor of one fill on screen: a 100 x 50 render-extension fill onto a plain X
// window with a round trip after it, paced as in a draw run (a fill every 20 ms).
// Prints the mean time of one fill and its round trip, in milliseconds.

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Walks every screen, depth and visual in the server's reply and keeps the format paired with the
// given visual id; 0 means that no visual matched.
xcb_render_pictformat_t formatOf(xcb_connection_t* connection, xcb_visualid_t visual)
{
    auto* formats = xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr);
    xcb_render_pictformat_t found = 0;
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats); screen.rem; xcb_render_pictscreen_next(&screen))
        for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem; xcb_render_pictdepth_next(&depth))
            for (auto candidate = xcb_render_pictdepth_visuals_iterator(depth.data); candidate.rem; xcb_render_pictvisual_next(&candidate))
                if (candidate.data->visual == visual)
                    found = candidate.data->format;
    // The iterators point into this one reply, so it is freed only after the format id has been
    // copied out.
    std::free(formats);
    return found;
}

// The server handles a connection's requests in order, so a reply to this small query shows that
// those sent before it have been processed. Waiting for the reply also flushes xcb's output
// buffer.
void roundTrip(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t background[] = {screen->white_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 712, 558, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, background);
    xcb_map_window(connection, window);
    const xcb_render_picture_t picture = xcb_generate_id(connection);
    // The picture's format has to match the window's visual, here the root's for both.
    xcb_render_create_picture(connection, picture, window, formatOf(connection, screen->root_visual), 0, nullptr);
    // Gets the set-up requests processed now, so that the first timed fill does not pay for them.
    roundTrip(connection);

    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    // As many as a run's fills: 1 opaque and 256 translucent.
    const int fills = 257;
    for (int fill = 0; fill < fills; ++fill) {
        // Sleeps before the clock is read, so the pause stays out of the mean.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto start = Clock::now();
        // Times 257 widens 8 bits to 16: 255 becomes 65535 and 70 becomes 17990. With full alpha,
        // OVER simply replaces the pixels.
        const xcb_render_color_t colour {70 * 257, 180 * 257, 0, 0xffff};
        const xcb_rectangle_t rectangle {75, 75, 100, 50};
        xcb_render_fill_rectangles(connection, XCB_RENDER_PICT_OP_OVER, picture, colour, 1, &rectangle);
        roundTrip(connection);
        filling += Clock::now() - start;
    }
    std::printf("%.4f\n", std::chrono::duration<double, std::milli>(filling).count() / fills);
    xcb_disconnect(connection);
    return 0;
}
