#include "shown_program.h"

#include "probe_failure.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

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
    int pipeEnds[2] = {-1, -1};
    if (options.captureOutput && pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw ProbeFailed(name_, "cannot make a pipe for its output");
    const auto started = Clock::now();
    XDriver::ClientStart start;
    start.outputFd = pipeEnds[1];
    pid_ = XDriver::StartClient(command, environment, start);
    if (options.captureOutput) {
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    if (pid_ < 0)
        throw ProbeFailed(name_, "cannot be started");
    window_ = x_.AwaitMap(options.windowPid == -1 ? pid_ : options.windowPid, "Form1", options.timeout);
    if (!window_)
        Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
    Ping();
    AwaitAnswer(options.timeout);
    startupMs_ = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

ShownProgram::~ShownProgram()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        close(output_);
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
    std::string line;
    const auto deadline = Clock::now() + timeout;
    char c = 0;
    while (c != '\n') {
        pollfd ready {output_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            Fail("printed nothing within " + std::to_string(timeout.count()) + " s");
        if (read(output_, &c, 1) != 1)
            Fail("closed its output");
        line += c;
    }
    return line;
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
    kill(pid_, SIGTERM);
    const int status = waitForExit();
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        throw ProbeFailed(name_, "on SIGTERM, " + DescribeExit(status));
}

int ShownProgram::waitForExit()
{
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended != pid_)
        Fail("did not end within 30 s");
    pid_ = -1;
    return status;
}

void ShownProgram::Fail(const std::string& what)
{
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        throw ProbeFailed(name_, what + ": it " + DescribeExit(status));
    }
    throw ProbeFailed(name_, what);
}

} // namespace Bench
