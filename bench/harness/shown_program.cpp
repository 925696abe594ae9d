/*
 * Starts a program on an X display and treats it as shown once its window is mapped and has
 * answered a ping. stamp_ and answered_ describe only the last ping, so Ping or ClickWithPing
 * comes before a call that asks for the answer. A late answer to an older ping carries another
 * stamp.
 */
#include "shown_program.h"

#include <optional>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

// One counter serves every program in the bench, so no two pings share a stamp; the first is 1001.
long nextStamp()
{
    static long stamp = 1000;
    return ++stamp;
}

} // namespace

ShownProgram::ShownProgram(XDriver::XClient& x, const Drivers::ClientEnvironment& environment, std::string name,
                           const std::vector<std::string>& command, Options options)
    : ProbedProcess(std::move(name)), x_(x)
{
    Start(Drivers::ClientLaunch(command, environment), options.captureOutput);
    window_ = x_.AwaitMap(options.windowPid == -1 ? Pid() : options.windowPid, "Form1", options.timeout);
    if (!window_)
        Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
    Ping();
    AwaitAnswer(options.timeout);
    startupMs_ = std::chrono::duration<double, std::milli>(Clock::now() - Started()).count();
}

void ShownProgram::Ping()
{
    stamp_ = nextStamp();
    answered_ = false;
    x_.PostPing(window_, stamp_);
}

bool ShownProgram::Answered()
{
    // Once seen, an answer is remembered and the X client is not asked again.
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

void ShownProgram::Close()
{
    x_.RequestClose(window_);
    AwaitExit();
}

} // namespace Bench
