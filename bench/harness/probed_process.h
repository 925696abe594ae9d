#pragma once

#include "program.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

namespace Bench {

// A program the bench has started on a desk's session. Whatever goes wrong with it ends the
// probe with a ProbeFailed that names it; a program still running when this is destroyed
// is killed.
class ProbedProcess {
public:
    explicit ProbedProcess(std::string name) : name_(std::move(name)) {}
    ProbedProcess(const ProbedProcess&) = delete;
    ProbedProcess& operator=(const ProbedProcess&) = delete;

    const std::string& Name() const { return name_; }
    pid_t Pid() const { return static_cast<pid_t>(program_->Pid()); }

    // With the launch's readOutput.
    std::string ReadLine(std::chrono::seconds timeout);
    // Waits for the program to end by itself with status 0.
    void AwaitExit();
    // Ends the program with SIGTERM, its default action, and waits for it.
    void Terminate();

    [[noreturn]] void Fail(const std::string& what);

protected:
    // Starts the program with start, a session's Start.
    void Start(const std::function<std::unique_ptr<Sessions::Program>()>& start);
    // The program as its session drives it.
    Sessions::Program& Driven() { return *program_; }
    // Just before the fork.
    std::chrono::steady_clock::time_point Started() const { return program_->Started(); }

private:
    // Its exit status, or minus the signal that ended it.
    int waitForExit();

    std::string name_;
    std::unique_ptr<Sessions::Program> program_;
};

} // namespace Bench
