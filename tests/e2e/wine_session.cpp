#include "wine_session.h"

#include <QString>

#include "output_of.h"
#include "wine_prefix.h"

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

// A prefix of the session's own, copied from the suite's at that dpi.
std::string prefixOfItsOwn(int dpi)
{
    static std::atomic<int> sessions {0};
    const std::string prefixes = WINE_PREFIXES;
    return WineDriver::CopyOfPrefix(prefixes + "/prefix-" + std::to_string(dpi),
                                    prefixes + "/sessions/" + std::to_string(getpid()) + "-" + std::to_string(sessions++));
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
    // A window manager that starts after Wine has shown a window takes it over with an
    // unmap and a map, in the middle of whatever a test reads: a session starts programs
    // only once its window manager runs.
    if (!session_.X().AwaitWindowManager(std::chrono::seconds(20)))
        throw std::runtime_error("the window manager did not start on " + session_.DisplayName());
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
