#pragma once

#include "screen_pixels.h"

#include <chrono>
#include <string>
#include <vector>

struct _XDisplay;

namespace XDriver {

// An X window's id.
using Window = unsigned long;

struct Geometry {
    int x;
    int y;
    int width;
    int height;
};

// A connection to an X server that looks at other clients' windows and drives them
// with synthetic input (XTest), as a user at that display would.
class XClient {
public:
    explicit XClient(const std::string& displayName);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The mapped top-level window of the process with this title; 0 when there is none
    // by the deadline.
    Window WaitForWindow(long pid, const std::string& title, std::chrono::milliseconds timeout);
    std::vector<Window> TopLevelWindows(long pid, const std::string& title);
    // Like WaitForWindow, but wakes on the server's news that a window was mapped, for
    // timing; pid 0 takes any process's window.
    Window AwaitMap(long pid, const std::string& title, std::chrono::milliseconds timeout);
    bool IsShown(Window window);
    // Whether a window manager runs, by its check window on the root, by the deadline.
    bool AwaitWindowManager(std::chrono::milliseconds timeout);
    // The class part of the window's WM_CLASS, by which desktops match it to its entry.
    std::string WindowClass(Window window);

    // Client area: where it lies on the screen, and its size.
    Geometry ClientGeometry(Window window);
    Drivers::Pixels Read(Window window, int x, int y, int width, int height);

    // Sends _NET_WM_PING and waits for the answer, which the toolkit gives from its event
    // loop. False when none came by the deadline.
    bool Ping(Window window, std::chrono::milliseconds timeout);
    // Posts a ping without waiting; AwaitPong then waits for that answer.
    void PostPing(Window window, long stamp);
    bool AwaitPong(long stamp, std::chrono::milliseconds timeout);

    void Focus(Window window);
    void ClickAt(Window window, int x, int y);
    void MoveTo(Window window, int x, int y);
    // Moves the pointer to the screen's bottom-right corner, away from every window.
    void ParkPointer();
    void Press(const std::string& keyName);
    void RequestClose(Window window);
    // Places a top-level window with its outer top-left corner at (x, y) of the screen.
    void PlaceAt(Window window, int x, int y);
    void Resize(Window window, int width, int height);
    // Puts a black window over part of the client area, as another program's window
    // would; DestroyCover takes it away again, and the window has to repaint that part.
    void MapWindowOver(Window window, int x, int y, int width, int height);
    void DestroyCover();
    // Covers and uncovers part of a client area whose own paint is never black, and waits
    // until the window has painted it again: a toolkit does so only once its event loop
    // has handled all that came before, input included. False when it has not by the
    // deadline.
    bool AwaitRepaint(Window window, int x, int y, int width, int height, std::chrono::milliseconds timeout);

private:
    unsigned long atom(const char* name);
    void sendProtocolMessage(Window window, const char* protocol, long data1);

    _XDisplay* display_;
    Window cover_ = 0;
};

} // namespace XDriver
