#include "wayland_shown_program.h"

#include <optional>

namespace Bench {
namespace {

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
    : ProbedProcess(std::move(name)), desk_(desk)
{
    SwayWindowEvents events(desk_.compositor.IpcSocketPath());
    Start(XDriver::ClientLaunch(command, desk_.environment), options.captureOutput);
    const auto deadline = Started() + options.timeout;
    for (;;) {
        const std::optional<NewWindow> shown = events.Next(deadline);
        if (!shown)
            Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
        if (options.anyProcess || shown->pid == Pid()) {
            window_ = *shown;
            break;
        }
    }
    startupMs_ = std::chrono::duration<double, std::milli>(window_.seen - Started()).count();
}

void WaylandShownProgram::MoveTo(int x, int y)
{
    if (!desk_.ipc.Command("[con_id=" + std::to_string(ConId()) + "] move position " + std::to_string(x) + " " + std::to_string(y)))
        Fail("could not be moved by the compositor");
}

void WaylandShownProgram::Close()
{
    if (!desk_.ipc.Command("[con_id=" + std::to_string(ConId()) + "] kill"))
        Fail("has no window left to close");
    AwaitExit();
}

} // namespace Bench
