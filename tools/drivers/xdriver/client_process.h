#pragma once

#include "child_process.h"
#include "client_environment.h"
#include "x_client.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace XDriver {

// A started client that is killed, if it still runs, when this is destroyed.
class ClientProcess {
public:
    // With readErrors, the client's standard error comes to ReadErrors rather than to ours;
    // with readOutput, its standard output comes to ReadLine.
    ClientProcess(const std::vector<std::string>& command, const Drivers::ClientEnvironment& environment, bool readErrors = false,
                  const std::function<void()>& inChild = {}, bool readOutput = false);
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
    // With readOutput: the next line the client has written to standard output, without its
    // newline; none when no whole line has come by the deadline.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // True once the client has closed its standard output.
    bool OutputEnded() { return process_.Output().Ended(); }
    // Nothing once it has been reaped.
    void Signal(int signal) { process_.Signal(signal); }

private:
    Launcher::Process process_;
};

} // namespace XDriver
