/*
 * Runs one child process for a probe and reports its failures as a ProbeFailed that carries its
 * name. Start comes first, since the reads and waits act on the process it launches. A failed read
 * or an overlong wait goes through Fail, which adds how the process ended if it already has.
 */
#include "probed_process.h"

#include "probe_failure.h"

#include <sys/wait.h>

#include <csignal>
#include <optional>

namespace Bench {

void ProbedProcess::Start(Launcher::Options launch, bool captureOutput)
{
    started_ = std::chrono::steady_clock::now();
    if (captureOutput)
        launch.output = Launcher::Stream::Piped();
    try {
        process_ = Launcher::Process(std::move(launch));
    } catch (const std::exception& failure) {
        throw ProbeFailed(name_, std::string("cannot be started: ") + failure.what());
    }
}

std::string ProbedProcess::ReadLine(std::chrono::seconds timeout)
{
    const std::optional<std::string> line = process_.Output().ReadLine(timeout);
    if (!line)
        Fail(process_.Output().Ended() ? "closed its output" : "printed nothing within " + std::to_string(timeout.count()) + " s");
    return *line;
}

void ProbedProcess::AwaitExit()
{
    const int status = waitForExit();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ProbeFailed(name_, "at its end, " + DescribeExit(status));
}

// Only death by the signal itself is accepted: a program that catches SIGTERM and exits with
// status 0 fails here.
void ProbedProcess::Terminate()
{
    process_.Signal(SIGTERM);
    const int status = waitForExit();
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        throw ProbeFailed(name_, "on SIGTERM, " + DescribeExit(status));
}

int ProbedProcess::waitForExit()
{
    const std::optional<int> status = process_.Wait(std::chrono::seconds(30));
    if (!status)
        Fail("did not end within 30 s");
    return *status;
}

void ProbedProcess::Fail(const std::string& what)
{
    // A timeout of zero only asks whether the process has ended, so reporting a hung program does
    // not wait for it.
    if (const std::optional<int> status = process_.Wait(std::chrono::milliseconds(0)))
        throw ProbeFailed(name_, what + ": it " + DescribeExit(*status));
    throw ProbeFailed(name_, what);
}

} // namespace Bench
