/*
 * Starts, reads from and ends one program through its session's handle, and turns failures into
 * ProbeFailed. Start has to come first, since the other methods use program_ without a check. Both
 * ways of ending share waitForExit and differ in the one status they accept.
 */
#include "probed_process.h"

#include "probe_failure.h"

#include <csignal>
#include <optional>

namespace Bench {

void ProbedProcess::Start(const std::function<std::unique_ptr<Sessions::Program>()>& start)
{
    try {
        program_ = start();
    } catch (const std::exception& failure) {
        // Fail would ask program_ for an exit status, but a failed start has not set it.
        throw ProbeFailed(name_, std::string("cannot be started: ") + failure.what());
    }
}

std::string ProbedProcess::ReadLine(std::chrono::seconds timeout)
{
    const std::optional<std::string> line = program_->Process().ReadLine(timeout);
    if (!line)
        Fail(program_->Process().OutputEnded() ? "closed its output" : "printed nothing within " + std::to_string(timeout.count()) + " s");
    return *line;
}

void ProbedProcess::AwaitExit()
{
    const int status = waitForExit();
    if (status != 0)
        throw ProbeFailed(name_, "at its end, " + DescribeExit(status));
}

void ProbedProcess::Terminate()
{
    program_->Process().Signal(SIGTERM);
    const int status = waitForExit();
    // A program that catches SIGTERM and exits with 0 gives 0 here, not -15, and so fails too.
    if (status != -SIGTERM)
        throw ProbeFailed(name_, "on SIGTERM, " + DescribeExit(status));
}

int ProbedProcess::waitForExit()
{
    const std::optional<int> status = program_->Process().WaitForExit(std::chrono::seconds(30));
    if (!status)
        Fail("did not end within 30 s");
    return *status;
}

void ProbedProcess::Fail(const std::string& what)
{
    // The zero timeout only looks whether the program has ended already, so that a crash shows in
    // the message.
    if (const std::optional<int> status = program_->Process().WaitForExit(std::chrono::milliseconds(0)))
        throw ProbeFailed(name_, what + ": it " + DescribeExit(*status));
    throw ProbeFailed(name_, what);
}

} // namespace Bench
