#pragma once

#include "child_process.h"
#include "click_with_ping.h"
#include "client_process.h"
#include "x_client.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

// A program started on the bench's display whose window has been mapped and has answered
// a ping. Whatever goes wrong with it ends the probe with a ProbeFailed that names it; a
// program still running when this is destroyed is killed.
class ShownProgram {
public:
    struct Options {
        std::chrono::seconds timeout {20};
        // The process whose window to wait for, where the command is a wrapper that starts
        // the program as a child of its own: 0 takes any process's window.
        long windowPid = -1;
        // Gives the program's standard output to ReadLine.
        bool captureOutput = false;
    };

    ShownProgram(XDriver::XClient& x, const XDriver::ClientEnvironment& environment, std::string name,
                 const std::vector<std::string>& command, Options options);
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    const std::string& Name() const { return name_; }
    pid_t Pid() const { return process_.Pid(); }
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

    std::string ReadLine(std::chrono::seconds timeout);

    // Asks the window to close and waits for the program to exit with status 0.
    void Close();
    // Waits for the program to end by itself with status 0.
    void AwaitExit();
    // Ends the program with SIGTERM, its default action, and waits for it.
    void Terminate();

    [[noreturn]] void Fail(const std::string& what);

private:
    // Its waitpid status.
    int waitForExit();

    XDriver::XClient& x_;
    std::string name_;
    Launcher::Process process_;
    XDriver::Window window_ = 0;
    double startupMs_ = 0;
    long stamp_ = 0;
    bool answered_ = false;
};

} // namespace Bench
