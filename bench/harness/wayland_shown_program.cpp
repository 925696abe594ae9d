#include "wayland_shown_program.h"

#include "probe_failure.h"

#include <sys/wait.h>

#include <csignal>
#include <optional>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

// An output wide enough for Pestrol's window and the raw run's side by side, whose frames
// follow a client's commit within a millisecond.
const std::vector<std::string> benchOutput {"output HEADLESS-1 mode --custom 1440x600@1000Hz",
                                            "for_window [app_id=\"^raw_wayland_run$\"] floating enable"};

} // namespace

WaylandDesk::WaylandDesk(const std::string& fontConfig, const std::string& scratch)
    : compositor(benchOutput), pointer(compositor.SocketPath()), ipc(compositor.IpcSocketPath()),
      environment {{}, runtimeDir.Path(), fontConfig,
                   {"WAYLAND_DISPLAY=" + compositor.SocketPath(), "QT_QPA_PLATFORM=wayland", "DBUS_SESSION_BUS_ADDRESS"}},
      scratch(scratch)
{
}

WaylandShownProgram::WaylandShownProgram(WaylandDesk& desk, std::string name, const std::vector<std::string>& command,
                                         Options options)
    : desk_(desk), name_(std::move(name))
{
    SwayWindowEvents events(desk_.compositor.IpcSocketPath());
    const auto started = Clock::now();
    Launcher::Options launch = XDriver::ClientLaunch(command, desk_.environment);
    if (options.captureOutput)
        launch.output = Launcher::Stream::Piped();
    try {
        process_ = Launcher::Process(std::move(launch));
    } catch (const std::exception& failure) {
        throw ProbeFailed(name_, std::string("cannot be started: ") + failure.what());
    }
    const auto deadline = started + options.timeout;
    for (;;) {
        const std::optional<NewWindow> shown = events.Next(deadline);
        if (!shown)
            Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
        if (options.anyProcess || shown->pid == Pid()) {
            window_ = *shown;
            break;
        }
    }
    startupMs_ = std::chrono::duration<double, std::milli>(window_.seen - started).count();
}

void WaylandShownProgram::MoveTo(int x, int y)
{
    if (!desk_.ipc.Command("[con_id=" + std::to_string(ConId()) + "] move position " + std::to_string(x) + " " + std::to_string(y)))
        Fail("could not be moved by the compositor");
}

std::string WaylandShownProgram::ReadLine(std::chrono::seconds timeout)
{
    const std::optional<std::string> line = process_.Output().ReadLine(timeout);
    if (!line)
        Fail(process_.Output().Ended() ? "closed its output" : "printed nothing within " + std::to_string(timeout.count()) + " s");
    return *line;
}

void WaylandShownProgram::Close()
{
    if (!desk_.ipc.Command("[con_id=" + std::to_string(ConId()) + "] kill"))
        Fail("has no window left to close");
    AwaitExit();
}

void WaylandShownProgram::AwaitExit()
{
    const int status = waitForExit();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ProbeFailed(name_, "at its end, " + DescribeExit(status));
}

void WaylandShownProgram::Terminate()
{
    process_.Signal(SIGTERM);
    const int status = waitForExit();
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        throw ProbeFailed(name_, "on SIGTERM, " + DescribeExit(status));
}

int WaylandShownProgram::waitForExit()
{
    const std::optional<int> status = process_.Wait(std::chrono::seconds(30));
    if (!status)
        Fail("did not end within 30 s");
    return *status;
}

void WaylandShownProgram::Fail(const std::string& what)
{
    if (const std::optional<int> status = process_.Wait(std::chrono::milliseconds(0)))
        throw ProbeFailed(name_, what + ": it " + DescribeExit(*status));
    throw ProbeFailed(name_, what);
}

} // namespace Bench
