#pragma once

#include "damage_clock.h"
#include "desk.h"
#include "screen_pixels.h"
#include "wayland_program.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

class WaylandDesk;

// A program on the bench's compositor whose window sway has begun to show, as its "new"
// window event says: sway sends it as the window is mapped with its first painted buffer.
// Its run's clock starts just before the release of the click is sent to sway, and stops
// at sway's commit of the output frame that shows the run's last fill: the last frame
// whose damage meets the second rectangle, once none has for a second.
class WaylandProgram : public ShownProgram {
public:
    WaylandProgram(WaylandDesk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options);

    // Places the window's top-left corner at that point of the layout, and moves the
    // pointer into it once: the toolkit loads its cursor as the pointer first enters.
    void PlaceAt(int x, int y);
    // What the picture box shows.
    Drivers::Pixels Picture();

    // Nothing to wait for: sway's window event comes with the first painted buffer.
    void AwaitPainted(std::chrono::seconds) override {}
    // Follows the output's damage from here, and holds the pointer over the button for 0.3 s.
    void PointAtKresli2() override;
    void ClickKresli2() override;
    double AwaitRunEnd() override;
    void Close() override;

private:
    void hover();
    // The second rectangle, in the layout's pixels.
    Box watched() const;

    WaylandDesk& desk_;
    long conId_ = 0;
    int x_ = 0;
    int y_ = 0;
    std::unique_ptr<DamageClock> clock_;
    std::chrono::steady_clock::time_point released_;
};

// The bench's WaylandSession, a headless sway with a pointer to click with. Its output is
// 1440 x 600 in the layout's pixels at every scale.
class WaylandDesk : public Desk {
public:
    WaylandDesk(const std::string& fontConfig, std::string scratch, double scale = 1);

    std::unique_ptr<ShownProgram> Start(std::string name, const std::vector<std::string>& command, const StartOptions& options) override;
    using Desk::Start;

    // Runs a command of sway's; throws when sway refuses it.
    void Command(const std::string& command);
    WayDriver::HeadlessCompositor& Compositor() { return session_.Compositor(); }
    Sessions::WaylandSession& Session() { return session_; }
    double Scale() const { return scale_; }

private:
    Sessions::WaylandSession session_;
    double scale_;
};

} // namespace Bench
