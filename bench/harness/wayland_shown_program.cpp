/*
 * Builds a headless sway with a pointer and a client environment, then starts programs on it and
 * holds each one until sway reports its window. The program's constructor listens for window
 * events, forks, and keeps the first matching event, whose time gives the start-up figure. Moving
 * and closing are then sway commands addressed to that window's container id.
 */
#include "wayland_shown_program.h"

#include <optional>
#include <sstream>

namespace Bench {
namespace {

// An output wide enough for Pestrol's window and the raw run's side by side, whose frames
// follow a client's commit within a millisecond.
std::vector<std::string> benchOutput(double scale)
{
    // The mode is in physical pixels, which sway divides by the scale: 1.5 asks for 2160x900 and
    // leaves a layout of 1440x600.
    const std::string mode = std::to_string(int(1440 * scale)) + "x" + std::to_string(int(600 * scale));
    std::ostringstream scaleText;
    scaleText << scale;
    return {"output HEADLESS-1 mode --custom " + mode + "@1000Hz scale " + scaleText.str(),
            "for_window [app_id=\"^raw_wayland_run$\"] floating enable"};
}

} // namespace

WaylandDesk::WaylandDesk(const std::string& fontConfig, const std::string& scratch, double scale)
    : compositor(benchOutput(scale)), pointer(compositor.SocketPath()),
      environment {{}, runtimeDir.Path(), fontConfig,
                   {"WAYLAND_DISPLAY=" + compositor.SocketPath(), "QT_QPA_PLATFORM=wayland", "DBUS_SESSION_BUS_ADDRESS"}},
      scratch(scratch), scale(scale)
{
}

WaylandShownProgram::WaylandShownProgram(WaylandDesk& desk, std::string name, const std::vector<std::string>& command,
                                         Options options)
    : ProbedProcess(std::move(name)), desk_(desk)
{
    // Opened before the fork, so that the window event of a quick program cannot be missed.
    WayDriver::SwayWindowEvents events(desk_.compositor.IpcSocketPath());
    Start(Drivers::ClientLaunch(command, desk_.environment), options.captureOutput);
    // One deadline from the fork covers the whole loop: windows of other processes are passed over
    // without extending it.
    const auto deadline = Started() + options.timeout;
    for (;;) {
        const std::optional<WayDriver::NewWindow> shown = events.Next(deadline);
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
    if (!desk_.compositor.Command("[con_id=" + std::to_string(ConId()) + "] move position " + std::to_string(x) + " " + std::to_string(y)))
        Fail("could not be moved by the compositor");
}

void WaylandShownProgram::Close()
{
    if (!desk_.compositor.Command("[con_id=" + std::to_string(ConId()) + "] kill"))
        Fail("has no window left to close");
    AwaitExit();
}

} // namespace Bench
