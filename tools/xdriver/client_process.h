#pragma once

#include "child_process.h"
#include "x_client.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace XDriver {

// A private XDG_RUNTIME_DIR for the clients of a virtual display; removed when destroyed.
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
// would send it to another display or change its scale, DPI, style or theme.
Launcher::Environment ClientEnvironmentOf(const ClientEnvironment& environment);

// How command is started with that environment; its standard streams are this process's.
Launcher::Options ClientLaunch(const std::vector<std::string>& command, const ClientEnvironment& environment);

// A started client that is killed, if it still runs, when this is destroyed.
class ClientProcess {
public:
    // With readErrors, the client's standard error comes to ReadErrors rather than to ours.
    ClientProcess(const std::vector<std::string>& command, const ClientEnvironment& environment, bool readErrors = false,
                  const std::function<void()>& inChild = {});
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t Pid() const { return process_.Pid(); }
    // The client's mapped top-level window with this title; 0 when it has none by the
    // deadline or ends first.
    Window WaitForWindow(XClient& x, const std::string& title, std::chrono::milliseconds timeout);
    // The exit status, or minus the number of the signal that ended the client; none
    // when it still runs at the deadline.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // What the client has written to standard error since the last call, once it has
    // written something or ended, or the timeout has passed.
    std::string ReadErrors(std::chrono::milliseconds timeout);

private:
    Launcher::Process process_;
};

} // namespace XDriver
