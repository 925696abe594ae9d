#pragma once

#include "probed_process.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

// A program the bench measures: its name in the bench's reports, and its file.
struct Program {
    std::string name;
    std::string path;
};

// A program started on a desk, whose window the desk has seen shown. Its client area is
// laid out as Form1's (form1_boxes.h).
class ShownProgram : public ProbedProcess {
public:
    using ProbedProcess::ProbedProcess;

    // From fork to the desk's first sight of the window shown.
    double StartupMs() const { return startupMs_; }

    // Waits until the window has been painted and the program has handled what came before.
    virtual void AwaitPainted(std::chrono::seconds timeout) = 0;
    // Brings the window and the pointer where a click on "kresli2" goes, and lets the
    // window repaint.
    virtual void PointAtKresli2() = 0;
    // Clicks "kresli2", which starts a run, and starts the run's clock.
    virtual void ClickKresli2() = 0;
    // Waits for the end of the run the click started; its time in milliseconds.
    virtual double AwaitRunEnd() = 0;
    // Asks the window to close, as its close button would, and waits for the program to
    // exit with status 0.
    virtual void Close() = 0;

protected:
    double startupMs_ = 0;
};

// The session the bench runs its programs on, and how it launches them there; a desk adds
// the bench's clocks to the session's way of starting, showing and closing a program.
class Desk {
public:
    struct StartOptions {
        std::chrono::seconds timeout {20};
        // For a wrapper that starts the program as a child of its own: takes the first
        // window of any process.
        bool anyProcess = false;
        // Gives the program's standard output to ReadLine.
        bool captureOutput = false;
    };

    // fontConfig: the font set-up of the layout's cell, for every program.
    Desk(const std::string& fontConfig, std::string scratch);
    virtual ~Desk() = default;
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // Starts the command and waits until the desk shows its window.
    virtual std::unique_ptr<ShownProgram> Start(std::string name, const std::vector<std::string>& command, const StartOptions& options) = 0;
    std::unique_ptr<ShownProgram> Start(const Program& program) { return Start(program.name, {program.path}, {}); }

    // How the desk's programs are launched; a change holds for those started after it.
    Sessions::Launch& Launching() { return launching_; }
    // The launch of command, with the desk's font set-up and environment.
    Sessions::Launch LaunchOf(const std::vector<std::string>& command, const StartOptions& options) const;
    // A folder for the reports of the tools the bench runs the programs under.
    const std::string& Scratch() const { return scratch_; }

private:
    Sessions::Launch launching_;
    std::string scratch_;
};

} // namespace Bench
