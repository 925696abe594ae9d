#pragma once

#include "click_with_ping.h"
#include "client_process.h"
#include "probed_process.h"
#include "x_client.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

// A program started on the bench's display whose window has been mapped and has answered
// a ping.
class ShownProgram : public ProbedProcess {
public:
    struct Options {
        std::chrono::seconds timeout {20};
        // The process whose window to wait for, where the command is a wrapper that starts
        // the program as a child of its own: 0 takes any process's window.
        long windowPid = -1;
        // Gives the program's standard output to ReadLine.
        bool captureOutput = false;
    };

    ShownProgram(XDriver::XClient& x, const Drivers::ClientEnvironment& environment, std::string name,
                 const std::vector<std::string>& command, Options options);
    XDriver::Window Window() const { return window_; }
    // From fork to the answer to the first ping, seen by the bench.
    double StartupMs() const { return startupMs_; }

    // Posts a ping; AwaitAnswer waits for the answer to the last one posted.
    void Ping();
    void AwaitAnswer(std::chrono::seconds timeout);
    // True once the answer to the last ping has come, without waiting.
    bool Answered();
    // Raises the window above the others and gives it the keyboard, as a user's click would.
    void BringToFront();
    // Clicks with a ping; AwaitAnswer then waits for its answer.
    void ClickWithPing(Bench::ClickWithPing& click, int x, int y);

    // Asks the window to close and waits for the program to exit with status 0.
    void Close();

private:
    XDriver::XClient& x_;
    XDriver::Window window_ = 0;
    double startupMs_ = 0;
    long stamp_ = 0;
    bool answered_ = false;
};

} // namespace Bench
