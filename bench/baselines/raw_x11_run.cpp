// The floor of a draw run: a plain X11 program with no toolkit. Its window has Pestrol's
// size and title; a click where "kresli2" lies does exactly a run: one opaque fill, then
// 256 translucent ones at the run's alphas with the render extension, each waited for
// with a round trip and followed by a plain 20 ms sleep on the monotonic clock, with the
// timer slack Kernel::Sleep sleeps with. Like Qt it reads every event that has arrived,
// answering _NET_WM_PING among them, before it acts on a click.
//
// Usage: raw_x11_run [RUNS]. Given a number of runs, it does them half a second after it
// has answered the first ping, with no click, prints the mean time of one fill and its round trip in
// each, in milliseconds, and ends.

#include "form1_boxes.h"
#include "plain_pause.h"

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr xcb_rectangle_t rectangleOf(const Form1Boxes::Box& box)
{
    return {static_cast<int16_t>(box.x), static_cast<int16_t>(box.y), static_cast<uint16_t>(box.width), static_cast<uint16_t>(box.height)};
}

const xcb_rectangle_t button = rectangleOf(Form1Boxes::Button2);
const xcb_rectangle_t firstRectangle = rectangleOf(Form1Boxes::First);
const xcb_rectangle_t secondRectangle = rectangleOf(Form1Boxes::Second);

xcb_connection_t* connection;
const xcb_screen_t* screen;
xcb_window_t window;
xcb_render_picture_t picture;

xcb_atom_t atom(const char* name)
{
    auto* reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

xcb_render_pictformat_t formatOf(xcb_visualid_t visual)
{
    auto* formats = xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr);
    xcb_render_pictformat_t found = 0;
    for (auto each = xcb_render_query_pict_formats_screens_iterator(formats); each.rem; xcb_render_pictscreen_next(&each))
        for (auto depth = xcb_render_pictscreen_depths_iterator(each.data); depth.rem; xcb_render_pictdepth_next(&depth))
            for (auto candidate = xcb_render_pictdepth_visuals_iterator(depth.data); candidate.rem; xcb_render_pictvisual_next(&candidate))
                if (candidate.data->visual == visual)
                    found = candidate.data->format;
    std::free(formats);
    return found;
}

void roundTrip()
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Premultiplied and rounded to 8 bits a channel first, as Pestrol sends it.
xcb_render_color_t colour(int alpha, int red, int green, int blue)
{
    auto channel = [alpha](int value) { return static_cast<uint16_t>((value * alpha + 127) / 255 * 257); };
    return {channel(red), channel(green), channel(blue), static_cast<uint16_t>(alpha * 257)};
}

double run()
{
    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    auto fill = [&](const xcb_rectangle_t& area, xcb_render_color_t colour) {
        const auto start = Clock::now();
        xcb_render_fill_rectangles(connection, XCB_RENDER_PICT_OP_OVER, picture, colour, 1, &area);
        roundTrip();
        filling += Clock::now() - start;
    };
    fill(firstRectangle, colour(255, 255, 0, 0));
    for (int alpha = 255; alpha >= 0; --alpha) {
        fill(secondRectangle, colour(alpha, 70, 180, 0));
        Pause20ms();
    }
    return std::chrono::duration<double, std::milli>(filling).count() / 257;
}

void answerPing(const xcb_client_message_event_t* ping)
{
    xcb_client_message_event_t pong = *ping;
    pong.window = screen->root;
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&pong));
    xcb_flush(connection);
}

bool onButton(const xcb_button_release_event_t* release)
{
    return release->detail == 1 && release->event_x >= button.x && release->event_x < button.x + button.width
        && release->event_y >= button.y && release->event_y < button.y + button.height;
}

void setProperty(xcb_atom_t property, xcb_atom_t type, uint8_t format, uint32_t length, const void* data)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format, length, data);
}

} // namespace

int main(int argc, char** argv)
{
    const int timedRuns = argc > 1 ? std::atoi(argv[1]) : 0;
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "raw_x11_run: cannot connect to the X server\n");
        return 1;
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

    window = xcb_generate_id(connection);
    const uint32_t attributes[] = {0xefefef, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, Form1Boxes::Client.width, Form1Boxes::Client.height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, attributes);
    const std::string title = "Form1";
    setProperty(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, static_cast<uint32_t>(title.size()), title.data());
    const uint32_t pid = static_cast<uint32_t>(getpid());
    setProperty(atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    const xcb_atom_t ping = atom("_NET_WM_PING");
    const xcb_atom_t offered[] = {deleteWindow, ping};
    setProperty(protocols, XCB_ATOM_ATOM, 32, 2, offered);
    picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, picture, window, formatOf(screen->root_visual), 0, nullptr);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    if (timedRuns > 0) {
        // The bench pings the window once it is mapped, to know that it is shown.
        for (bool pinged = false; !pinged;) {
            xcb_generic_event_t* event = xcb_wait_for_event(connection);
            if (!event)
                return 1;
            auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            pinged = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == protocols && message->data.data32[0] == ping;
            if (pinged)
                answerPing(message);
            std::free(event);
        }
        usleep(500'000);
        for (int done = 0; done < timedRuns; ++done) {
            std::printf("%.4f\n", run());
            std::fflush(stdout);
        }
        xcb_disconnect(connection);
        return 0;
    }

    for (;;) {
        bool clicked = false;
        for (xcb_generic_event_t* event = xcb_wait_for_event(connection); event; event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_BUTTON_RELEASE && onButton(reinterpret_cast<xcb_button_release_event_t*>(event))) {
                clicked = true;
            } else if (type == XCB_CLIENT_MESSAGE) {
                auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == protocols && message->data.data32[0] == deleteWindow) {
                    std::free(event);
                    xcb_disconnect(connection);
                    return 0;
                }
                if (message->type == protocols && message->data.data32[0] == ping)
                    answerPing(message);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
        if (clicked)
            run();
    }
}
