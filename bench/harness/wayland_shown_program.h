#pragma once

#include "child_process.h"
#include "client_process.h"
#include "headless_compositor.h"
#include "sway_ipc.h"
#include "virtual_pointer.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

// The bench's headless sway, with a pointer to click with, and how its clients are started.
struct WaylandDesk {
    explicit WaylandDesk(const std::string& fontConfig, const std::string& scratch);

    WayDriver::HeadlessCompositor compositor;
    WayDriver::VirtualPointer pointer;
    SwayIpc ipc;
    XDriver::RuntimeDirectory runtimeDir;
    XDriver::ClientEnvironment environment;
    // A folder for the reports of the tools the bench runs the programs under.
    std::string scratch;
};

// A program started on the bench's compositor whose window sway has begun to show, as its
// "new" window event says. Whatever goes wrong with it ends the probe with a ProbeFailed
// that names it; a program still running when this is destroyed is killed.
class WaylandShownProgram {
public:
    struct Options {
        std::chrono::seconds timeout {20};
        // For a wrapper that starts the program as a child of its own: takes the first
        // window of any process.
        bool anyProcess = false;
        // Gives the program's standard output to ReadLine.
        bool captureOutput = false;
    };

    WaylandShownProgram(WaylandDesk& desk, std::string name, const std::vector<std::string>& command, Options options);
    WaylandShownProgram(const WaylandShownProgram&) = delete;
    WaylandShownProgram& operator=(const WaylandShownProgram&) = delete;

    const std::string& Name() const { return name_; }
    pid_t Pid() const { return process_.Pid(); }
    // sway's container of the window.
    long ConId() const { return window_.conId; }
    // From fork to sway's window event.
    double StartupMs() const { return startupMs_; }

    // Places the window's top-left corner at that point of the layout.
    void MoveTo(int x, int y);
    std::string ReadLine(std::chrono::seconds timeout);
    // Asks the window to close, as its close button would, and waits for the program to
    // exit with status 0.
    void Close();
    // Waits for the program to end by itself with status 0.
    void AwaitExit();
    // Ends the program with SIGTERM, its default action, and waits for it.
    void Terminate();

    [[noreturn]] void Fail(const std::string& what);

private:
    int waitForExit();

    WaylandDesk& desk_;
    std::string name_;
    Launcher::Process process_;
    NewWindow window_;
    double startupMs_ = 0;
};

} // namespace Bench
