#pragma once

#include "x_client.h"

#include <chrono>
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
    // KEY=VALUE pairs set last, over everything else.
    std::vector<std::string> extra;
};

// This process's environment as a Qt client of that display on X11 gets it: without what
// would send it to another display or change its scale, DPI, style or theme.
std::vector<std::string> ClientEnvironmentOf(const ClientEnvironment& environment);

// Starts command (its first word a path) with that environment, its standard output on
// outputFd when one is given. Throws when no process could be made.
pid_t StartClient(const std::vector<std::string>& command, const ClientEnvironment& environment, int outputFd = -1);

// The wait status of a child once it has ended; none when it still runs at the deadline.
std::optional<int> AwaitExit(pid_t pid, std::chrono::milliseconds timeout);

// Asks a child to end, kills it when it has not ended by the deadline, and reaps it.
void StopClient(pid_t pid, std::chrono::milliseconds grace = std::chrono::seconds(5));

// A started client that is stopped, if it still runs, when this is destroyed.
class ClientProcess {
public:
    ClientProcess(const std::vector<std::string>& command, const ClientEnvironment& environment);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The client's mapped top-level window with this title; 0 when it has none by the
    // deadline or ends first.
    Window WaitForWindow(XClient& x, const std::string& title, std::chrono::milliseconds timeout);
    // The exit status, or minus the number of the signal that ended the client; none
    // when it still runs at the deadline.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_;
    bool reaped_ = false;
    std::optional<int> exitCode_;
};

} // namespace XDriver
