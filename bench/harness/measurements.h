#pragma once

#include "desk.h"

#include <string>
#include <vector>

namespace Bench {

// From fork to the desk's first sight of the window shown, in milliseconds: rounds starts
// of each program, one of each in turn.
std::vector<std::vector<double>> StartupTimes(Desk& desk, const std::vector<Program>& programs, int rounds);

// Instructions executed by all the program's threads, counted by callgrind, from the
// process's first instruction (the dynamic loader's) until its window has been painted
// and the program has handled what came before; then the bench ends it with SIGTERM, whose
// default action stops it there. Given a function (callgrind's pattern of its name, such
// as "Drawing::WindowSurface::For*"), it counts only the instructions executed inside it.
double InstructionsToShown(Desk& desk, const Program& program, const std::string& onlyInFunction = {});

// The peak resident set size (/usr/bin/time), window shown for half a second and closed.
double PeakResidentMegabytes(Desk& desk, const Program& program);

// The program's CPU time over 10 s idle, from a second after start-up.
double IdleCpuMilliseconds(Desk& desk, const Program& program);

struct RunFigures {
    // From the desk's start of the run's clock to its end.
    std::vector<double> wallMs;
    // The process's CPU time over that wall time.
    std::vector<double> cpuShare;
};

// Clicks the button that starts a run, where Pestrol's "kresli2" lies, and times the run.
void TimeDrawRun(ShownProgram& program, RunFigures& figures);

// The mean time of one fill in each of the runs a probe does by itself and prints.
std::vector<double> FillTimes(Desk& desk, const Program& probe, int runs);

// The one time, in milliseconds, that a probe measures by itself and prints before it ends.
double PrintedMilliseconds(Desk& desk, const Program& probe);

} // namespace Bench
