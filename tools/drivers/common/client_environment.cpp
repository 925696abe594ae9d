/*
 * Builds the launch options of a client program. The environment starts from the inherited one,
 * loses the variables that would redirect the client or alter its looks, gets its own values, and
 * takes the caller's extra changes last. RuntimeDirectory keeps a temporary directory for as long
 * as the object lives.
 */
#include "client_environment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Drivers {
namespace {

// Variables that would send a client elsewhere or change how it looks.
constexpr const char* scrubbed[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "FONTCONFIG_FILE", "QT_QPA_PLATFORM",
                                    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                    "QT_FONT_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

} // namespace

RuntimeDirectory::RuntimeDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pestrol-runtime-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so the final name is known only after it
    // succeeds.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a runtime directory");
    path_ = pattern;
}

RuntimeDirectory::~RuntimeDirectory()
{
    // With an error_code a failed removal is not thrown; an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Launcher::Environment ClientEnvironmentOf(const ClientEnvironment& environment)
{
    Launcher::Environment entries = Launcher::Environment::Inherited();
    for (const char* name : scrubbed)
        entries.Remove(name);
    // An empty display leaves DISPLAY removed, not set to an empty value.
    if (!environment.display.empty())
        entries.Set("DISPLAY", environment.display);
    entries.Set("XDG_RUNTIME_DIR", environment.runtimeDir);
    entries.Set("QT_QPA_PLATFORM", "xcb");
    if (!environment.fontConfig.empty())
        entries.Set("FONTCONFIG_FILE", environment.fontConfig);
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

} // namespace Drivers
