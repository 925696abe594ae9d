#pragma once

#include "client_process.h"
#include "headless_compositor.h"
#include "probed_process.h"
#include "virtual_pointer.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

// The bench's headless sway, with a pointer to click with, and how its clients are started.
// Its output is 1440 x 600 in the layout's pixels at every scale.
struct WaylandDesk {
    WaylandDesk(const std::string& fontConfig, const std::string& scratch, double scale = 1);

    WayDriver::HeadlessCompositor compositor;
    WayDriver::VirtualPointer pointer;
    Drivers::RuntimeDirectory runtimeDir;
    Drivers::ClientEnvironment environment;
    // A folder for the reports of the tools the bench runs the programs under.
    std::string scratch;
    double scale;
};

// A program started on the bench's compositor whose window sway has begun to show, as its
// "new" window event says.
class WaylandShownProgram : public ProbedProcess {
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
    // sway's container of the window.
    long ConId() const { return window_.conId; }
    // From fork to sway's window event.
    double StartupMs() const { return startupMs_; }

    // Places the window's top-left corner at that point of the layout.
    void MoveTo(int x, int y);
    // Asks the window to close, as its close button would, and waits for the program to
    // exit with status 0.
    void Close();

private:
    WaylandDesk& desk_;
    WayDriver::NewWindow window_;
    double startupMs_ = 0;
};

} // namespace Bench
