#pragma once

#include "shown_program.h"

#include <string>
#include <vector>

namespace Bench {

struct Context {
    XDriver::XClient& x;
    Bench::ClickWithPing& click;
    Drivers::ClientEnvironment environment;
    // A folder for the reports of the tools the bench runs the programs under.
    std::string scratch;
};

struct Program {
    std::string name;
    std::string path;
};

// From fork to the first ping answered, in milliseconds: rounds starts of each program,
// one of each in turn.
std::vector<std::vector<double>> StartupTimes(Context& context, const std::vector<Program>& programs, int rounds);

// Instructions executed by all the program's threads, counted by callgrind, from the
// process's first instruction (the dynamic loader's) until its window has been painted
// and has answered a ping; then the bench ends it with SIGTERM, whose default action
// stops it there. Given a function (callgrind's pattern of its name, such as
// "Drawing::WindowSurface::For*"), it counts only the instructions executed inside it.
double InstructionsToShown(Context& context, const Program& program, const std::string& onlyInFunction = {});

// The peak resident set size (/usr/bin/time), window shown for half a second and closed.
double PeakResidentMegabytes(Context& context, const Program& program);

// The program's CPU time over 10 s idle, from a second after start-up.
double IdleCpuMilliseconds(Context& context, const Program& program);

struct RunFigures {
    // From the answer to the ping sent with the click, which comes just before the click
    // is acted on, to the answer to one sent 100 ms later, which comes once the run is over.
    std::vector<double> wallMs;
    // The process's CPU time over that wall time.
    std::vector<double> cpuShare;
    // From the click's release, done at the server, to the first red pixel read back from it.
    std::vector<double> toFirstPixelMs;
};

// Clicks the button that starts a run, where Pestrol's "kresli2" lies.
void TimeDrawRun(Context& context, ShownProgram& program, RunFigures& figures);
void TimeFirstPixel(Context& context, ShownProgram& program, RunFigures& figures);
// Starts the program, times its first click as TimeFirstPixel does, and ends it with SIGTERM
// in the run the click started.
double FirstClickAfterStartup(Context& context, const Program& program);

// The mean time of one fill in each of the runs a probe does by itself and prints.
std::vector<double> FillTimes(Context& context, const Program& probe, int runs);

// The one time, in milliseconds, that a probe measures by itself and prints before it ends.
double PrintedMilliseconds(Context& context, const Program& probe);

} // namespace Bench
