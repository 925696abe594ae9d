/*
 * Finds, inspects and drives other clients' windows over one Xlib connection. Searches walk the
 * window tree and match process, title and visibility; ClientGeometry turns window coordinates
 * into the screen coordinates that XTest input needs. The constructor's event selection on the
 * root window feeds AwaitMap and AwaitPong, which both take events off the same queue and discard
 * those they do not look for. Calls that change something mostly end in XSync, so the server has
 * processed them on return, though the other client may not yet have reacted.
 */
#include "x_client.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace XDriver {
namespace {

using Clock = std::chrono::steady_clock;

// A window without a name gives an empty string, the same as one whose name is empty.
std::string windowTitle(Display* display, Window window)
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

// Xlib's default ends the process on any error; a failed request shows as a failed call.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XClient::XClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot open display " + displayName);
    // Xlib has one error handler per process, so this covers its other connections too. Another
    // client's window can vanish between two requests; the later call then reports failure instead
    // of ending the process.
    XSetErrorHandler(ignoreError);
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    // The toolkit sends its answers to pings to the root window with StructureNotifyMask;
    // SubstructureNotifyMask tells of windows being mapped.
    XSelectInput(display_, DefaultRootWindow(display_), StructureNotifyMask | SubstructureNotifyMask);
}

XClient::~XClient()
{
    XCloseDisplay(display_);
}

unsigned long XClient::atom(const char* name)
{
    // False creates the atom when the server does not know the name yet, so a name no client has
    // used still gets a valid id.
    return XInternAtom(display_, name, False);
}

std::vector<Window> XClient::TopLevelWindows(long pid, const std::string& title)
{
    std::vector<Window> found;
    const Atom pidAtom = atom("_NET_WM_PID");
    const auto matches = [&](Window window) {
        Atom type;
        int format;
        unsigned long items, remaining;
        unsigned char* data = nullptr;
        // Stays -1 for a window that does not state its process, so such a window matches only a
        // search with pid 0.
        long windowPid = -1;
        if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining, &data) == Success && data) {
            // Xlib hands over 32-bit property items as an array of longs, which take 8 bytes each
            // on 64-bit Linux, hence the cast to unsigned long rather than to a 32-bit type.
            if (items == 1)
                windowPid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return (pid == 0 || windowPid == pid) && windowTitle(display_, window) == title && IsShown(window);
    };
    // A reparenting window manager puts each top-level window into a frame of its own.
    const auto search = [&](const auto& self, Window parentWindow, bool inFrames) -> void {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, parentWindow, &root, &parent, &children, &count))
            return;
        for (unsigned i = 0; i < count; ++i) {
            // The search goes two levels deep at most: the root's children, then the children of
            // those that do not match, where inFrames is false and ends the descent.
            if (matches(children[i]))
                found.push_back(children[i]);
            else if (inFrames)
                self(self, children[i], false);
        }
        if (children)
            XFree(children);
    };
    search(search, DefaultRootWindow(display_), true);
    return found;
}

bool XClient::IsShown(Window window)
{
    XWindowAttributes attributes;
    // IsViewable requires every ancestor to be mapped as well, so a mapped window inside an
    // unmapped frame does not count as shown. A window that is gone gives false.
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

bool XClient::AwaitWindowManager(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        Atom type;
        int format;
        unsigned long items = 0, remaining;
        unsigned char* data = nullptr;
        // The call also returns Success when the property is not set; data then stays null, which
        // is why it is tested too.
        if (XGetWindowProperty(display_, DefaultRootWindow(display_), atom("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type, &format,
                               &items, &remaining, &data) == Success && data) {
            XFree(data);
            if (items == 1)
                return true;
        }
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string XClient::WindowClass(Window window)
{
    XClassHint hint {};
    if (!XGetClassHint(display_, window, &hint))
        return {};
    // Xlib allocates both strings of the hint, so the class is copied before they are freed.
    const std::string windowClass = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return windowClass;
}

Window XClient::WaitForWindow(long pid, const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    do {
        // The search runs at least once, even with a timeout of 0. Of several matches the caller
        // gets the first in the server's order, which lists siblings from bottom to top.
        const std::vector<Window> windows = TopLevelWindows(pid, title);
        if (!windows.empty())
            return windows.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (Clock::now() < deadline);
    return 0;
}

Window XClient::AwaitMap(long pid, const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // XPending sends buffered requests and returns without blocking, whereas XNextEvent on an
        // empty queue would wait past the deadline.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify)
                continue;
            // The event names the window but neither its process nor its title, so the search
            // decides whether it is the wanted one. A window whose map event was already taken off
            // the queue is not reported again.
            const std::vector<Window> windows = TopLevelWindows(pid, title);
            if (std::find(windows.begin(), windows.end(), event.xmap.window) != windows.end())
                return event.xmap.window;
        }
        if (Clock::now() >= deadline)
            return 0;
        // The short sleep bounds the delay this loop adds to a measured time.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

Geometry XClient::ClientGeometry(Window window)
{
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame; translating the window's (0, 0) to the root gives its place on the screen.
    if (!XGetWindowAttributes(display_, window, &attributes)
        || !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        throw std::runtime_error("the window is gone");
    return {x, y, attributes.width, attributes.height};
}

Drivers::Pixels XClient::Read(Window window, int x, int y, int width, int height)
{
    // The server refuses a rectangle that reaches outside the window, or a window that is not
    // viewable; the image is then null.
    XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the window's pixels");
    Drivers::Pixels pixels {width, height, {}};
    pixels.rgb.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long value = XGetPixel(image, column, row);
            // Takes pixels as 8 bits per channel with red highest: 0x336699 becomes 51, 102, 153.
            // They are stored row by row.
            pixels.rgb.push_back({int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)});
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XClient::sendProtocolMessage(Window window, const char* protocol, long data1)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom(protocol));
    event.xclient.data.l[1] = data1;
    event.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    // This sends the message without waiting for the server to process it.
    XFlush(display_);
}

void XClient::PostPing(Window window, long stamp)
{
    sendProtocolMessage(window, "_NET_WM_PING", stamp);
}

bool XClient::AwaitPong(long stamp, std::chrono::milliseconds timeout)
{
    const Atom protocols = atom("WM_PROTOCOLS");
    const Atom ping = atom("_NET_WM_PING");
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            // The answer is the ping message sent back to the root window. Only the stamp tells
            // pings apart, so answers with another stamp are dropped here.
            if (event.type == ClientMessage && event.xclient.message_type == protocols
                && static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == stamp)
                return true;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool XClient::Ping(Window window, std::chrono::milliseconds timeout)
{
    static long stamp = 1;
    // A new stamp for each ping, starting at 2, keeps a late answer to a ping that timed out from
    // passing for this one's.
    ++stamp;
    PostPing(window, stamp);
    return AwaitPong(stamp, timeout);
}

void XClient::Focus(Window window)
{
    XRaiseWindow(display_, window);
    // The server rejects this for a window that is not viewable, and ignoreError swallows the
    // rejection: the focus then stays where it was.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XClient::MoveTo(Window window, int x, int y)
{
    // Read anew on each call, so a window that has moved is still hit: with its client area at
    // (100, 50), the point (10, 20) becomes (110, 70) on the screen.
    const Geometry client = ClientGeometry(window);
    XTestFakeMotionEvent(display_, -1, client.x + x, client.y + y, CurrentTime);
    XSync(display_, False);
}

void XClient::ParkPointer()
{
    const int screen = DefaultScreen(display_);
    // Coordinates start at 0, so on a 1600 x 1200 screen this is (1599, 1199).
    XTestFakeMotionEvent(display_, screen, DisplayWidth(display_, screen) - 1, DisplayHeight(display_, screen) - 1, CurrentTime);
    XSync(display_, False);
}

void XClient::ClickAt(Window window, int x, int y)
{
    // The pointer is in place before the button goes down. The click reaches whatever window is on
    // top at that point, which need not be the given one.
    MoveTo(window, x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XClient::Press(const std::string& keyName)
{
    // A key code names a key, not a shift level: on a usual layout "A" and "a" press the same key,
    // and no Shift is added here. The key goes to the window that has the focus.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keyName.c_str()));
    if (code == 0)
        throw std::runtime_error("no key for " + keyName);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XClient::RequestClose(Window window)
{
    // This only asks: the client closes the window itself, in its own time, so the window may
    // still be there on return.
    sendProtocolMessage(window, "WM_DELETE_WINDOW", CurrentTime);
}

void XClient::PlaceAt(Window window, int x, int y)
{
    XMoveWindow(display_, window, x, y);
    XSync(display_, False);
}

void XClient::Resize(Window window, int width, int height)
{
    // The server rejects a width or height of 0, and the window then keeps its size.
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

void XClient::MapWindowOver(Window window, int x, int y, int width, int height)
{
    const Geometry client = ClientGeometry(window);
    XSetWindowAttributes attributes {};
    // Keeps a window manager from framing or moving the cover, so it lies exactly over the given
    // part.
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    // The server fills the cover with its background pixel by itself, so nothing has to be drawn.
    // cover_ holds one id: call DestroyCover before making another cover.
    cover_ = XCreateWindow(display_, DefaultRootWindow(display_), client.x + x, client.y + y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, cover_);
    XSync(display_, False);
}

void XClient::DestroyCover()
{
    XDestroyWindow(display_, cover_);
    cover_ = 0;
    XSync(display_, False);
}

bool XClient::AwaitRepaint(Window window, int x, int y, int width, int height, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // Both calls sync, so the cover has come and gone on the server before the first read below.
    MapWindowOver(window, x, y, width, height);
    DestroyCover();
    // The server leaves the cover's black in place until the window paints over it.
    const auto showsBlack = [&] {
        const Drivers::Pixels shown = Read(window, x, y, width, height);
        // One black pixel is enough to go on waiting: with 63 of 64 pixels repainted the part
        // still counts as unpainted.
        return std::find(shown.rgb.begin(), shown.rgb.end(), Drivers::Rgb {0, 0, 0}) != shown.rgb.end();
    };
    while (showsBlack()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace XDriver
