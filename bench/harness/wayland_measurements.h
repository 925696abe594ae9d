#pragma once

#include "measurements.h"
#include "wayland_shown_program.h"

#include <string>
#include <vector>

namespace Bench {

// From fork to sway's window event for the window: rounds starts of each program, one of
// each in turn.
std::vector<std::vector<double>> WaylandStartupTimes(WaylandDesk& desk, const std::vector<Program>& programs, int rounds);

// Instructions executed by all the program's threads, counted by callgrind, from the
// process's first instruction until sway's window event for its window, which sway sends
// as it maps the window with its first painted buffer; then SIGTERM ends it there.
double WaylandInstructionsToShown(WaylandDesk& desk, const Program& program);

// The peak resident set size (/usr/bin/time), window shown for half a second and closed.
double WaylandPeakResidentMegabytes(WaylandDesk& desk, const Program& program);

// A program of Pestrol's window, shown at its place on the bench's output and ready to be
// clicked: the pointer has been in its window once.
class RunWindow {
public:
    RunWindow(WaylandDesk& desk, const Program& program, int x, int y);

    // From just before the release of a click on "kresli2" is sent to the compositor, to
    // its commit of the output frame that shows the run's last fill: the last frame whose
    // damage meets the second rectangle, once none has for a second.
    double TimeDrawRun();
    // What the picture box shows.
    Drivers::Pixels Picture();
    void Close() { program_.Close(); }

private:
    void hover();

    WaylandDesk& desk_;
    WaylandShownProgram program_;
    int x_;
    int y_;
};

// The mean time of one fill in each of the runs a probe does by itself and prints.
std::vector<double> WaylandFillTimes(WaylandDesk& desk, const Program& probe, int runs);

} // namespace Bench
