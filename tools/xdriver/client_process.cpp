/*
 * Prepares the environment for a client of one display, starts the client and watches it until it
 * shows a window or ends. ClientEnvironmentOf turns the inherited variables into the client's,
 * ClientLaunch adds the command, and the ClientProcess constructor adds the error pipe and child
 * hook before it starts the process. The waiting methods all work on that one process, and
 * WaitForWindow relies on WaitForExit to give up early.
 */
#include "client_process.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <utility>

namespace XDriver {
namespace {

// Variables that would send a client elsewhere or change how it looks.
constexpr const char* scrubbed[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "FONTCONFIG_FILE", "QT_QPA_PLATFORM",
                                    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                    "QT_FONT_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

} // namespace

RuntimeDirectory::RuntimeDirectory()
{
    // mkdtemp overwrites the six X's in place, so pattern must be a writable string and holds the
    // real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "pestrol-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a runtime directory");
    path_ = pattern;
}

RuntimeDirectory::~RuntimeDirectory()
{
    // The error_code overload reports failure without throwing a filesystem error, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Launcher::Environment ClientEnvironmentOf(const ClientEnvironment& environment)
{
    Launcher::Environment entries = Launcher::Environment::Inherited();
    for (const char* name : scrubbed)
        entries.Remove(name);
    // With an empty display, DISPLAY stays removed; the inherited one does not come back.
    if (!environment.display.empty())
        entries.Set("DISPLAY", environment.display);
    entries.Set("XDG_RUNTIME_DIR", environment.runtimeDir);
    entries.Set("QT_QPA_PLATFORM", "xcb");
    if (!environment.fontConfig.empty())
        entries.Set("FONTCONFIG_FILE", environment.fontConfig);
    // These run after the settings above, so a bare QT_QPA_PLATFORM here takes out the xcb just
    // set.
    for (const std::string& change : environment.extra)
        entries.Apply(change);
    return entries;
}

Launcher::Options ClientLaunch(const std::vector<std::string>& command, const ClientEnvironment& environment)
{
    Launcher::Options options;
    options.command = command;
    options.environment = ClientEnvironmentOf(environment);
    return options;
}

ClientProcess::ClientProcess(const std::vector<std::string>& command, const ClientEnvironment& environment, bool readErrors,
                             const std::function<void()>& inChild)
{
    Launcher::Options options = ClientLaunch(command, environment);
    if (readErrors)
        options.error = Launcher::Stream::Piped();
    options.inChild = inChild;
    process_ = Launcher::Process(std::move(options));
}

std::string ClientProcess::ReadErrors(std::chrono::milliseconds timeout)
{
    return process_.Errors().ReadSome(timeout);
}

Window ClientProcess::WaitForWindow(XClient& x, const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Waiting in 50 ms slices lets an ended client be noticed long before the deadline. The window
    // is looked for at least once, even with a zero timeout.
    do {
        if (const Window window = x.WaitForWindow(Pid(), title, std::chrono::milliseconds(50)))
            return window;
        if (WaitForExit(std::chrono::milliseconds(0)))
            return 0;
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

std::optional<int> ClientProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const std::optional<int> status = process_.Wait(timeout);
    if (!status)
        return std::nullopt;
    // An exit with code 3 gives 3, while an end by SIGKILL gives -9, so the sign tells the two
    // apart.
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
}

} // namespace XDriver
