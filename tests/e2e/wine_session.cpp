#include "wine_session.h"

#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "output_of.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace E2E {
namespace {

// A prefix of the session's own, copied from the suite's at that dpi: its files hard links,
// its registries copies, which Wine writes.
std::string prefixOfItsOwn(int dpi)
{
    namespace fs = std::filesystem;
    static std::atomic<int> sessions {0};
    const fs::path suite = fs::path(WINE_PREFIXES) / ("prefix-" + std::to_string(dpi));
    const fs::path own = fs::path(WINE_PREFIXES) / "sessions" / (std::to_string(getpid()) + "-" + std::to_string(sessions++));
    fs::remove_all(own);
    fs::create_directories(own.parent_path());
    fs::copy(suite, own, fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::copy_symlinks);
    for (const char* registry : {"system.reg", "user.reg", "userdef.reg"}) {
        fs::remove(own / registry);
        fs::copy_file(suite / registry, own / registry);
    }
    return own.string();
}

// Wine takes the values of each of a key's sections in a registry file, a later section's
// over an earlier one's: the colours and the theme's switch follow the prefix's own.
void setColours(const std::string& prefix, const WineSession::SystemColours& colours)
{
    if (colours.empty())
        return;
    std::ofstream registry(prefix + "/user.reg", std::ios::app);
    registry << "\n[Control Panel\\\\Colors] 0\n";
    for (const auto& [name, colour] : colours)
        registry << '"' << name << "\"=\"" << colour.red << ' ' << colour.green << ' ' << colour.blue << "\"\n";
    registry << "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\ThemeManager] 0\n\"ThemeActive\"=\"0\"\n";
}

// A window manager that starts after Wine has shown a window takes it over with an unmap
// and a map, in the middle of whatever a test reads: a session starts programs only once
// its window manager runs.
void awaitWindowManager(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        throw std::runtime_error("cannot open display " + displayName);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool running = false;
    while (!running && std::chrono::steady_clock::now() < deadline) {
        Atom type;
        int format;
        unsigned long items, remaining;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data) == Success
            && data) {
            running = items == 1;
            XFree(data);
        }
        if (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    if (!running)
        throw std::runtime_error("the window manager did not start on " + displayName);
}

// Wine's first program in a prefix starts Wine's own services and desktop with it, which
// took 16 s on two loaded cores, as against 1.5 s on a quiet machine. Brought up once for
// the session, and kept running until it ends, they leave each program only its own start.
void startWineServices(const std::string& prefix, const std::string& displayName)
{
    const auto run = [&](std::vector<std::string> command) {
        Launcher::Options options;
        options.command = std::move(command);
        options.environment.Set("WINEPREFIX", prefix);
        options.environment.Set("DISPLAY", displayName);
        options.environment.Set("WINEDEBUG", "-all");
        options.environment.Set("WINEDLLOVERRIDES", "winemenubuilder.exe=d");
        // Not piped: what it leaves running would hold the pipe open.
        options.output = Launcher::Stream::Null();
        Launcher::Process process(std::move(options));
        const std::optional<int> status = process.Wait(std::chrono::seconds(120));
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw std::runtime_error("Wine did not start in " + prefix);
    };
    run({"wineserver", "--persistent"});
    run({"wine", "cmd", "/c", "exit"});
}

} // namespace

WineSession::WineSession(int dpi, const SystemColours& colours) : dpi_(dpi), prefix_(prefixOfItsOwn(dpi))
{
    setColours(prefix_, colours);
    windowManager_.emplace(std::vector<std::string> {"openbox", "--sm-disable"},
                           Drivers::ClientEnvironment {session_.DisplayName(), runtimeDir_.Path(), {}});
    awaitWindowManager(session_.DisplayName());
    startWineServices(prefix_, session_.DisplayName());
}

WinePestrol::WinePestrol(XDriver::XClient& x, qreal scale, const Drivers::ClientEnvironment& environment, const Launch& launch)
    : XPestrol(x, scale, environment, launch), x_(x)
{
}

bool WinePestrol::Answers(int timeoutMs)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    if (!x_.Ping(Window(), milliseconds(timeoutMs)))
        return false;
    // Wine dispatches what it read within a few ms of answering, even on a loaded machine.
    std::this_thread::sleep_for(100ms);
    return x_.Ping(Window(), duration_cast<milliseconds>(deadline - steady_clock::now()));
}

WineSession::~WineSession()
{
    Launcher::Options kill;
    kill.command = {"wineserver", "-k"};
    kill.environment.Set("WINEPREFIX", prefix_);
    Launcher::OutputOf(kill, std::chrono::seconds(10));
    std::error_code ignored;
    std::filesystem::remove_all(prefix_, ignored);
}

std::unique_ptr<XPestrol> WineSession::Start(const Launch& launch)
{
    return StartUnderWine(launch);
}

std::unique_ptr<WinePestrol> WineSession::StartUnderWine(const Launch& launch)
{
    session_.X().ParkPointer();
    Launch underWine = launch;
    underWine.program = QStringLiteral("wine");
    underWine.arguments.prepend(launch.program == QLatin1String(PESTROL_BINARY) ? QStringLiteral(PESTROL_EXE) : launch.program);
    underWine.fontConfig = launch.fontConfig == QLatin1String(FONTS_5X13) ? QStringLiteral(WINE_FONTS_5X13) : QString();
    const std::vector<std::string> own {"WINEPREFIX=" + prefix_, "WINEDEBUG=-all", "WINEDLLOVERRIDES=winemenubuilder.exe=d"};
    return std::make_unique<WinePestrol>(session_.X(), dpi_ / 96.0, EnvironmentFor(underWine, session_.DisplayName(), runtimeDir_.Path(), own),
                                      underWine);
}

} // namespace E2E
