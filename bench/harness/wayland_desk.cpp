/*
 * Starts a program on a headless sway, finds its window through sway's events, and times a draw
 * run by the damage of the output's frames. The constructor yields the container id that later
 * commands address, and PlaceAt sets the corner from which the picture, the button and the watched
 * rectangle are reckoned. A run then needs PointAtKresli2, ClickKresli2 and AwaitRunEnd in that
 * order: the first makes the damage clock, the second stamps the release, and the third reads the
 * clock and drops it.
 */
#include "wayland_desk.h"

#include "form1_boxes.h"
#include "sway_ipc.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

const Form1Boxes::Box& pictureBox = Form1Boxes::PictureBox;
const Form1Boxes::Box& secondRectangle = Form1Boxes::Second;
// A run is 257 fills, each translucent one followed by a pause of 20 ms: its last fill
// comes after 255 of the pauses.
const double shortestRunMs = 255 * 20;

// An output wide enough for Pestrol's window and the raw run's side by side, whose frames
// follow a client's commit within a millisecond.
std::vector<std::string> benchOutput(double scale)
{
    // The mode is in the output's own pixels: scale 1.25 gives 1800x750, which sway lays out as
    // 1440 x 600.
    const std::string mode = std::to_string(int(1440 * scale)) + "x" + std::to_string(int(600 * scale));
    std::ostringstream scaleText;
    scaleText << scale;
    return {"output HEADLESS-1 mode --custom " + mode + "@1000Hz scale " + scaleText.str(),
            "for_window [app_id=\"^raw_wayland_run$\"] floating enable"};
}

} // namespace

WaylandProgram::WaylandProgram(WaylandDesk& desk, std::string name, const std::vector<std::string>& command,
                               const Desk::StartOptions& options)
    : ShownProgram(std::move(name)), desk_(desk)
{
    // Made before the program starts, so that the event of a window that opens quickly is not
    // missed.
    WayDriver::SwayWindowEvents events(desk_.Compositor().IpcSocketPath());
    Start([&] { return desk_.Session().Start(desk_.LaunchOf(command, options)); });
    // Counted from the start, not from each event: windows of other processes that are passed over
    // do not lengthen the wait.
    const auto deadline = Started() + options.timeout;
    for (;;) {
        const std::optional<WayDriver::NewWindow> shown = events.Next(deadline);
        if (!shown)
            Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
        if (options.anyProcess || shown->pid == Pid()) {
            conId_ = shown->conId;
            startupMs_ = duration<double, std::milli>(shown->seen - Started()).count();
            return;
        }
    }
}

void WaylandProgram::PlaceAt(int x, int y)
{
    // Set before hover(), which adds the button's middle to them.
    x_ = x;
    y_ = y;
    if (!desk_.Compositor().Command("[con_id=" + std::to_string(conId_) + "] move position " + std::to_string(x) + " " + std::to_string(y)))
        Fail("could not be moved by the compositor");
    hover();
}

Drivers::Pixels WaylandProgram::Picture()
{
    return desk_.Compositor().Grab(x_ + pictureBox.x, y_ + pictureBox.y, pictureBox.width, pictureBox.height);
}

void WaylandProgram::hover()
{
    desk_.Command("seat - cursor set " + std::to_string(x_ + Form1Boxes::Button2.MiddleX()) + " " + std::to_string(y_ + Form1Boxes::Button2.MiddleY()));
    std::this_thread::sleep_for(milliseconds(300));
}

Box WaylandProgram::watched() const
{
    return {x_ + secondRectangle.x, y_ + secondRectangle.y, secondRectangle.width, secondRectangle.height};
}

void WaylandProgram::PointAtKresli2()
{
    clock_ = std::make_unique<DamageClock>(desk_.Compositor().SocketPath(), watched());
    hover();
}

void WaylandProgram::ClickKresli2()
{
    desk_.Command("seat - cursor press button1");
    // Taken before the release is sent, since a program may act on it before sway's reply
    // to the command comes back.
    released_ = Clock::now();
    desk_.Command("seat - cursor release button1");
}

double WaylandProgram::AwaitRunEnd()
{
    // The window's position is in the layout's pixels and the frames' damage in the output's, so
    // the rectangle is scaled before the two are compared.
    const Box damaged = watched().Scaled(desk_.Scale());
    clock_->Follow(released_ + seconds(30), damaged, seconds(1));
    Clock::time_point lastFill {};
    for (const DamagedFrame& frame : clock_->Frames()) {
        // Frames from before the release, such as those of the pointer's arrival or the button's
        // press, do not count. Each later match overwrites the one before, which leaves the last.
        if (frame.committed > released_ && frame.damage.Meets(damaged))
            lastFill = frame.committed;
    }
    clock_.reset();
    // A time point still at its zero means that no frame matched.
    if (lastFill == Clock::time_point {})
        Fail("showed no fill of its second rectangle within 30 s of a click");
    const double run = duration<double, std::milli>(lastFill - released_).count();
    // The floor is 255 * 20 = 5100 ms: a last fill seen at 4800 ms cannot have followed all the
    // pauses.
    if (run < shortestRunMs)
        Fail("showed its last fill " + std::to_string(run) + " ms after a click, sooner than a run's pauses");
    return run;
}

void WaylandProgram::Close()
{
    if (!desk_.Compositor().Command("[con_id=" + std::to_string(conId_) + "] kill"))
        Fail("has no window left to close");
    AwaitExit();
}

WaylandDesk::WaylandDesk(const std::string& fontConfig, std::string scratch, double scale)
    : Desk(fontConfig, std::move(scratch)), session_(benchOutput(scale)), scale_(scale)
{
}

void WaylandDesk::Command(const std::string& command)
{
    if (!Compositor().Command(command))
        throw std::runtime_error("sway refused \"" + command + "\"");
}

std::unique_ptr<ShownProgram> WaylandDesk::Start(std::string name, const std::vector<std::string>& command, const StartOptions& options)
{
    return std::make_unique<WaylandProgram>(*this, std::move(name), command, options);
}

} // namespace Bench
