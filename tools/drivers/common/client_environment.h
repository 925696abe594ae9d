#pragma once

#include "child_process.h"

#include <string>
#include <vector>

namespace Drivers {

// A private XDG_RUNTIME_DIR for the clients of a display server; removed when destroyed.
class RuntimeDirectory {
public:
    RuntimeDirectory();
    ~RuntimeDirectory();
    RuntimeDirectory(const RuntimeDirectory&) = delete;
    RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

struct ClientEnvironment {
    std::string display;
    std::string runtimeDir;
    // FONTCONFIG_FILE for the client; empty leaves the system's.
    std::string fontConfig;
    // Applied last, in order: KEY=VALUE sets a variable, a bare NAME removes it.
    std::vector<std::string> extra {};
};

// This process's environment as a Qt client of that display on X11 gets it: without what
// would send it to another display or change its scale, DPI, style or theme. A Wayland
// client's extra entries set WAYLAND_DISPLAY and QT_QPA_PLATFORM.
Launcher::Environment ClientEnvironmentOf(const ClientEnvironment& environment);

// How command is started with that environment; its standard streams are this process's.
Launcher::Options ClientLaunch(const std::vector<std::string>& command, const ClientEnvironment& environment);

} // namespace Drivers
