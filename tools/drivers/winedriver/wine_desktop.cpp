#include "wine_desktop.h"

#include "output_of.h"
#include "time_bounds.h"
#include "wine_prefix.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace WineDriver {
namespace {

namespace fs = std::filesystem;

// A prefix of its own, copied from the one made at that dpi.
std::string prefixOfItsOwn(const std::string& prefixes, int dpi)
{
    static std::atomic<int> copies {0};
    const fs::path made = fs::path(prefixes) / ("prefix-" + std::to_string(dpi));
    if (!fs::exists(made / "system.reg"))
        throw std::runtime_error("no Wine prefix in " + made.string());
    const fs::path own = fs::path(prefixes) / "sessions" / (std::to_string(getpid()) + "-" + std::to_string(copies++));
    return CopyOfPrefix(made.string(), own.string());
}

// Wine takes the values of each of a key's sections in a registry file, a later section's
// over an earlier one's: the colours and the theme's switch follow the prefix's own.
void setColours(const std::string& prefix, const SystemColours& colours)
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
// takes many times a program's own start. Brought up once, on a wineserver kept until the
// end, they leave each program only its own start.
void startWine(const Drivers::ClientEnvironment& environment)
{
    const auto run = [&](const std::vector<std::string>& command) {
        Launcher::Options options = Drivers::ClientLaunch(command, environment);
        // Not piped: what it leaves running would hold the pipe open.
        options.output = Launcher::Stream::Null();
        Launcher::Process process(std::move(options));
        const std::optional<int> status = process.Wait(TimeBounds::WineStarts);
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw std::runtime_error("Wine did not start: " + command.front() + " failed");
    };
    run({"wineserver", "--persistent"});
    run({"wine", "cmd", "/c", "exit"});
}

} // namespace

WineDesktop::WineDesktop(XDriver::XClient& x, const Drivers::ClientEnvironment& onDisplay, const std::string& prefixes, int dpi,
                         const SystemColours& colours)
    : prefix_(prefixOfItsOwn(prefixes, dpi))
{
    setColours(prefix_, colours);
    windowManager_.emplace(std::vector<std::string> {"openbox", "--sm-disable"}, onDisplay, true);
    // A window manager that starts after Wine has shown a window takes it over with an
    // unmap and a map, in the middle of whatever is read or timed: programs start only
    // once it runs.
    if (!x.AwaitWindowManager(TimeBounds::WindowManagerStarts))
        throw std::runtime_error("the window manager did not start on " + onDisplay.display);
    Drivers::ClientEnvironment underWine = onDisplay;
    const std::vector<std::string> wine = ProgramEnvironment();
    underWine.extra.insert(underWine.extra.end(), wine.begin(), wine.end());
    startWine(underWine);
}

WineDesktop::~WineDesktop()
{
    Launcher::Options kill;
    kill.command = {"wineserver", "-k"};
    kill.environment.Set("WINEPREFIX", prefix_);
    Launcher::OutputOf(kill, TimeBounds::WineEnds);
    std::error_code ignored;
    fs::remove_all(prefix_, ignored);
}

std::vector<std::string> WineDesktop::ProgramEnvironment() const
{
    return {"WINEPREFIX=" + prefix_, "WINEDEBUG=-all", "WINEDLLOVERRIDES=winemenubuilder.exe=d"};
}

} // namespace WineDriver
