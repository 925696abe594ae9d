#include "wine_desk.h"

#include "output_of.h"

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

// The desk's copy of the prefix made at 96 dpi. Hard links cannot cross file systems, so
// it lies beside the prefix it copies.
std::string prefixOfItsOwn(const std::string& prefixes)
{
    const fs::path made = fs::path(prefixes) / "prefix-96";
    if (!fs::exists(made / "system.reg"))
        throw std::runtime_error("no Wine prefix in " + prefixes + " (bench/run.sh makes it)");
    const fs::path own = fs::path(prefixes) / ("bench-" + std::to_string(getpid()));
    fs::remove_all(own);
    fs::copy(made, own, fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::copy_symlinks);
    // Wine rewrites the registries in place, which would write through a hard link.
    for (const auto& file : fs::directory_iterator(made)) {
        if (file.path().extension() == ".reg") {
            fs::remove(own / file.path().filename());
            fs::copy_file(file.path(), own / file.path().filename());
        }
    }
    return own.string();
}

void awaitWindowManager(const Drivers::ClientEnvironment& environment)
{
    const auto deadline = Clock::now() + seconds(20);
    for (;;) {
        const auto property = Launcher::OutputOf(Drivers::ClientLaunch({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, environment), seconds(5));
        if (property && property->find("window id") != std::string::npos)
            return;
        if (Clock::now() > deadline)
            throw std::runtime_error("the window manager did not start on " + environment.display);
        std::this_thread::sleep_for(milliseconds(10));
    }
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
    XSelectInput(frames_, DefaultRootWindow(frames_), SubstructureNotifyMask);
    XSync(frames_, False);
    awaitWindowManager(Environment());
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
