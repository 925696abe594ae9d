#pragma once

#include "child_process.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace Bench {

// A program the bench has started. Whatever goes wrong with it ends the probe with a
// ProbeFailed that names it; a program still running when this is destroyed is killed.
class ProbedProcess {
public:
    explicit ProbedProcess(std::string name) : name_(std::move(name)) {}
    ProbedProcess(const ProbedProcess&) = delete;
    ProbedProcess& operator=(const ProbedProcess&) = delete;

    const std::string& Name() const { return name_; }
    pid_t Pid() const { return process_.Pid(); }

    std::string ReadLine(std::chrono::seconds timeout);
    // Waits for the program to end by itself with status 0.
    void AwaitExit();
    // Ends the program with SIGTERM, its default action, and waits for it.
    void Terminate();

    [[noreturn]] void Fail(const std::string& what);

protected:
    // Starts the program; with captureOutput, its standard output goes to ReadLine.
    void Start(Launcher::Options launch, bool captureOutput);
    // Just before the fork.
    std::chrono::steady_clock::time_point Started() const { return started_; }

private:
    // Its waitpid status.
    int waitForExit();

    std::string name_;
    std::chrono::steady_clock::time_point started_;
    Launcher::Process process_;
};

} // namespace Bench
