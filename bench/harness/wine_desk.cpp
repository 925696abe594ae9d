/*
 * Runs Windows programs through the X11 desk's machinery, on a server that also has openbox and a
 * private Wine prefix. The desk's constructor copies the prefix, starts the window manager,
 * listens for mapped frames and brings up a persistent wineserver; programs can be started after
 * that. Windows are found by waiting for a frame to be mapped and then searching by process and
 * title. The destructor ends the wineserver before it deletes the prefix.
 */
#include "wine_desk.h"

#include "output_of.h"
#include "wine_prefix.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;
namespace fs = std::filesystem;

// The desk's copy of the prefix made at 96 dpi.
std::string prefixOfItsOwn(const std::string& prefixes)
{
    const fs::path made = fs::path(prefixes) / "prefix-96";
    // A folder without system.reg counts as no prefix, and is refused before any copy is made.
    if (!fs::exists(made / "system.reg"))
        throw std::runtime_error("no Wine prefix in " + prefixes + " (bench/run.sh makes it)");
    // The process id in the name keeps benches that run at the same time out of each other's copy.
    return WineDriver::CopyOfPrefix(made.string(), (fs::path(prefixes) / ("bench-" + std::to_string(getpid()))).string());
}

std::vector<std::string> underWine(const std::vector<std::string>& command)
{
    std::vector<std::string> wine {"wine"};
    wine.insert(wine.end(), command.begin(), command.end());
    return wine;
}

} // namespace

WineProgram::WineProgram(WineDesk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options)
    : X11Program(desk, std::move(name), underWine(command), options)
{
}

void WineProgram::AwaitPainted(seconds timeout)
{
    // A new ping replaces the stamp being waited for, so the first must be answered before the
    // second is posted.
    Ping();
    AwaitAnswer(timeout);
    std::this_thread::sleep_for(milliseconds(100));
    Ping();
    AwaitAnswer(timeout);
}

WineDesk::WineDesk(const std::string& wineFontConfig, std::string scratch, const std::string& prefixes)
    : X11Desk(wineFontConfig, std::move(scratch)), prefix_(prefixOfItsOwn(prefixes)),
      windowManager_({"openbox", "--sm-disable"}, Environment(), true), frames_(XOpenDisplay(DisplayName().c_str()))
{
    if (!frames_)
        throw std::runtime_error("cannot open display " + DisplayName());
    // Selected and synchronised before any program is started, so that the server already reports
    // frames when the first one is mapped.
    XSelectInput(frames_, DefaultRootWindow(frames_), SubstructureNotifyMask);
    XSync(frames_, False);
    if (!X().AwaitWindowManager(seconds(20)))
        throw std::runtime_error("the window manager did not start on " + DisplayName());
    // Added before wineserver is started: without WINEPREFIX it would serve the user's default
    // prefix and not the desk's copy.
    environment_.extra.insert(environment_.extra.end(), {"WINEPREFIX=" + prefix_, "WINEDEBUG=-all", "WINEDLLOVERRIDES=winemenubuilder.exe=d"});
    // Returns once the server is ready; with no time given, it stays when no program runs.
    if (!Launcher::OutputOf(Drivers::ClientLaunch({"wineserver", "-p"}, Environment()), seconds(30)))
        throw std::runtime_error("wineserver -p failed");
}

WineDesk::~WineDesk()
{
    Launcher::OutputOf(Drivers::ClientLaunch({"wineserver", "-k"}, Environment()), seconds(10));
    XCloseDisplay(frames_);
    std::error_code ignored;
    fs::remove_all(prefix_, ignored);
}

XDriver::Window WineDesk::AwaitWindow(long pid, seconds timeout)
{
    // The window manager puts each window into a frame of its own and maps that: the
    // server tells of the frame, on the root window, once the window in it is mapped.
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // Xlib may already have read events into its own queue, where poll on the socket does not
        // see them, so the queue is emptied before waiting.
        while (XPending(frames_)) {
            XEvent event;
            XNextEvent(frames_, &event);
            const std::vector<XDriver::Window> windows =
                event.type == MapNotify ? X().TopLevelWindows(pid, "Form1") : std::vector<XDriver::Window> {};
            if (!windows.empty())
                return windows.front();
        }
        pollfd news {ConnectionNumber(frames_), POLLIN, 0};
        poll(&news, 1, static_cast<int>(duration_cast<milliseconds>(deadline - Clock::now()).count()) + 1);
    }
    return 0;
}

std::unique_ptr<ShownProgram> WineDesk::Start(std::string name, const std::vector<std::string>& command, const StartOptions& options)
{
    return std::make_unique<WineProgram>(*this, std::move(name), command, options);
}

} // namespace Bench
