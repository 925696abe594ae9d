#include "shown_program.h"

#include "probe_failure.h"

#include <sys/wait.h>

#include <csignal>
#include <optional>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

long nextStamp()
{
    static long stamp = 1000;
    return ++stamp;
}

} // namespace

ShownProgram::ShownProgram(XDriver::XClient& x, const XDriver::ClientEnvironment& environment, std::string name,
                           const std::vector<std::string>& command, Options options)
    : x_(x), name_(std::move(name))
{
    const auto started = Clock::now();
    Launcher::Options launch = XDriver::ClientLaunch(command, environment);
    if (options.captureOutput)
        launch.output = Launcher::Stream::Piped();
    try {
        process_ = Launcher::Process(std::move(launch));
    } catch (const std::exception& failure) {
        throw ProbeFailed(name_, std::string("cannot be started: ") + failure.what());
    }
    window_ = x_.AwaitMap(options.windowPid == -1 ? Pid() : options.windowPid, "Form1", options.timeout);
    if (!window_)
        Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
    Ping();
    AwaitAnswer(options.timeout);
    startupMs_ = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

void ShownProgram::Ping()
{
    stamp_ = nextStamp();
    answered_ = false;
    x_.PostPing(window_, stamp_);
}

bool ShownProgram::Answered()
{
    if (!answered_)
        answered_ = x_.AwaitPong(stamp_, std::chrono::milliseconds(0));
    return answered_;
}

void ShownProgram::AwaitAnswer(std::chrono::seconds timeout)
{
    if (!answered_)
        answered_ = x_.AwaitPong(stamp_, timeout);
    if (!answered_)
        Fail("did not answer a ping within " + std::to_string(timeout.count()) + " s");
}

void ShownProgram::BringToFront()
{
    x_.Focus(window_);
}

void ShownProgram::ClickWithPing(Bench::ClickWithPing& click, int x, int y)
{
    stamp_ = nextStamp();
    answered_ = false;
    click.At(window_, x, y, stamp_);
}

std::string ShownProgram::ReadLine(std::chrono::seconds timeout)
{
    const std::optional<std::string> line = process_.Output().ReadLine(timeout);
    if (!line)
        Fail(process_.Output().Ended() ? "closed its output" : "printed nothing within " + std::to_string(timeout.count()) + " s");
    return *line;
}

void ShownProgram::Close()
{
    x_.RequestClose(window_);
    AwaitExit();
}

void ShownProgram::AwaitExit()
{
    const int status = waitForExit();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ProbeFailed(name_, "at its end, " + DescribeExit(status));
}

void ShownProgram::Terminate()
{
    process_.Signal(SIGTERM);
    const int status = waitForExit();
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        throw ProbeFailed(name_, "on SIGTERM, " + DescribeExit(status));
}

int ShownProgram::waitForExit()
{
    const std::optional<int> status = process_.Wait(std::chrono::seconds(30));
    if (!status)
        Fail("did not end within 30 s");
    return *status;
}

void ShownProgram::Fail(const std::string& what)
{
    if (const std::optional<int> status = process_.Wait(std::chrono::milliseconds(0)))
        throw ProbeFailed(name_, what + ": it " + DescribeExit(*status));
    throw ProbeFailed(name_, what);
}

} // namespace Bench
