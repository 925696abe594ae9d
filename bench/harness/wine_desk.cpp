/*
 * Runs Windows programs under Wine on the X11 desk, whose clicking, timing and closing they
 * inherit. What differs is how a window is found: WineDesk listens on an X connection of its own
 * for frames being mapped, then looks up the program's window by its process. X11Program's
 * constructor calls that override through the desk.
 */
#include "wine_desk.h"

#include <X11/Xlib.h>

#include <poll.h>

#include <stdexcept>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

_XDisplay* framesOn(const std::string& displayName)
{
    Display* frames = XOpenDisplay(displayName.c_str());
    if (!frames)
        throw std::runtime_error("cannot open display " + displayName);
    // This mask on the root window reports the mapping of its direct children. The XSync makes
    // sure the server has taken the request before any program is started.
    XSelectInput(frames, DefaultRootWindow(frames), SubstructureNotifyMask);
    XSync(frames, False);
    return frames;
}

} // namespace

WineProgram::WineProgram(WineDesk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options)
    : X11Program(desk, std::move(name), command, options)
{
}

void WineProgram::AwaitPainted(seconds timeout)
{
    if (!Shown().Answers(static_cast<int>(duration_cast<milliseconds>(timeout).count())))
        Fail("did not answer within " + std::to_string(timeout.count()) + " s");
}

// The session is the first base, so it exists before X11Desk takes references to it, and it
// outlives both that base and the frames_ connection.
WineDesk::WineDesk(const std::string& wineFontConfig, std::string scratch, const std::string& prefixes)
    : WineDeskSession {Sessions::WineSession(96, {}, prefixes)},
      X11Desk(session, session.X(), session.DisplayName(), wineFontConfig, std::move(scratch)),
      frames_(framesOn(DisplayName()), XCloseDisplay)
{
}

XDriver::Window WineDesk::AwaitWindow(long pid, seconds timeout)
{
    // The window manager puts each window into a frame of its own and maps that: the
    // server tells of the frame, on the root window, once the window in it is mapped.
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // Emptied before the poll: Xlib may already hold events in its own queue, which poll on
        // the socket would not report.
        while (XPending(frames_.get())) {
            XEvent event;
            XNextEvent(frames_.get(), &event);
            // The event names the frame and not the program's window, so it serves as a cue to
            // search by process and title.
            const std::vector<XDriver::Window> windows =
                event.type == MapNotify ? X().TopLevelWindows(pid, "Form1") : std::vector<XDriver::Window> {};
            if (!windows.empty())
                return windows.front();
        }
        pollfd news {ConnectionNumber(frames_.get()), POLLIN, 0};
        poll(&news, 1, static_cast<int>(duration_cast<milliseconds>(deadline - Clock::now()).count()) + 1);
    }
    return 0;
}

std::unique_ptr<ShownProgram> WineDesk::Start(std::string name, const std::vector<std::string>& command, const StartOptions& options)
{
    return std::make_unique<WineProgram>(*this, std::move(name), command, options);
}

} // namespace Bench
