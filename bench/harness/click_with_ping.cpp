/*
 * Queues a pointer move, a button press, a hand-built client message and a button release on an X
 * connection held for the object's lifetime, then waits for the server to work through them.
 */
#include "click_with_ping.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace Bench {

ClickWithPing::ClickWithPing(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot open display " + displayName);
}

ClickWithPing::~ClickWithPing()
{
    XCloseDisplay(display_);
}

void ClickWithPing::At(XDriver::Window window, int x, int y, long stamp)
{
    int rootX = 0, rootY = 0;
    Window child;
    // XTest takes root coordinates, so the client-area point is translated first.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);

    XEvent ping {};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    // An answering client sends these data fields back to the root window, so stamp and window
    // tell which ping it answers.
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = stamp;
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display_, window, False, NoEventMask, &ping);

    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

} // namespace Bench
