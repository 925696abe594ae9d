/*
 * Measures Pestrol and its baselines on a headless sway and returns the finished table rows. The
 * probes share one desk and run one after another; the draw runs are repeated on a second desk at
 * scale 1.25, which lives only for its block. In the loops here the two programs take turns, so a
 * drift in the machine's speed falls on both. A probe that throws ends the whole measurement
 * without rows.
 */
#include "figures.h"

#include "measurements.h"
#include "probe_failure.h"
#include "wayland_desk.h"

namespace Bench {
namespace {

void progress(const std::string& what)
{
    Progress("on a headless sway, " + what);
}

// Where the two windows lie on the bench's output, side by side.
const int pestrolX = 0;
// Half of the 1440 layout pixels: a window up to 720 wide leaves the other uncovered, which
// matters because pictures are grabbed from the output.
const int rawRunX = 720;

// Once, after the first run of each, the raw run's picture must be Pestrol's, pixel for
// pixel: at scale 1, where the raw run's buffer is shown as it is.
void measureDrawRuns(WaylandDesk& desk, const Programs& programs, int repeats, RunFigures& pestrolRuns, RunFigures& rawRuns)
{
    WaylandProgram pestrol(desk, programs.pestrol.name, {programs.pestrol.path}, {});
    pestrol.PlaceAt(pestrolX, 0);
    WaylandProgram rawRun(desk, programs.rawWaylandRun.name, {programs.rawWaylandRun.path}, {});
    rawRun.PlaceAt(rawRunX, 0);
    // Both windows stay open through all the repeats, so no start-up falls within a timed run.
    for (int run = 0; run < repeats; ++run) {
        TimeDrawRun(pestrol, pestrolRuns);
        TimeDrawRun(rawRun, rawRuns);
        if (run == 0 && desk.Scale() == 1 && rawRun.Picture().rgb != pestrol.Picture().rgb)
            throw ProbeFailed(programs.rawWaylandRun.name, "its picture after a run is not Pestrol's");
    }
    pestrol.Close();
    rawRun.Close();
}

} // namespace

std::vector<Row> MeasureOnWayland(const Programs& programs, int repeats, const std::string& fontConfig, const std::string& scratch)
{
    WaylandDesk desk(fontConfig, scratch);
    const Program& pestrol = programs.pestrol;
    const Program& direct = programs.directQtWindow;

    progress("start-up");
    // The results are read by position below: startups[0] is Pestrol, startups[1] the direct
    // window. With 10 repeats each is started 30 times.
    const auto startups = StartupTimes(desk, {pestrol, direct}, repeats * 3);

    progress("instructions until shown");
    std::vector<double> pestrolInstructions, directInstructions;
    for (int i = 0; i < 5; ++i) {
        pestrolInstructions.push_back(InstructionsToShown(desk, pestrol));
        directInstructions.push_back(InstructionsToShown(desk, direct));
    }

    progress("peak resident memory");
    std::vector<double> pestrolRss, directRss;
    for (int i = 0; i < 3; ++i) {
        pestrolRss.push_back(PeakResidentMegabytes(desk, pestrol));
        directRss.push_back(PeakResidentMegabytes(desk, direct));
    }

    progress("draw runs");
    RunFigures pestrolRuns, rawRuns, pestrolScaledRuns, rawScaledRuns;
    measureDrawRuns(desk, programs, repeats, pestrolRuns, rawRuns);
    {
        progress("draw runs at output scale 1.25");
        WaylandDesk scaled(fontConfig, scratch, 1.25);
        measureDrawRuns(scaled, programs, repeats, pestrolScaledRuns, rawScaledRuns);
    }

    progress("one fill");
    std::vector<double> layerFills, rawFills;
    for (int run = 0; run < repeats; ++run) {
        // One fill is asked for per call, and front() relies on getting at least that one time
        // back.
        layerFills.push_back(FillTimes(desk, programs.layerFill, 1).front());
        rawFills.push_back(FillTimes(desk, programs.rawWaylandRun, 1).front());
    }

    // With repeats at 0 the fill vectors stay empty and SpreadOf throws, so repeats must be at
    // least 1. The targets are only text for the table; no ratio is checked against them here.
    return {
        Compared("start-up, fork to sway's window event, over the direct Qt window", startups[0], startups[1], "ms", "<= 1.05"),
        Compared("instructions, process start to sway's window event, over the direct Qt window", InMillions(pestrolInstructions),
                 InMillions(directInstructions), "M", "<= 1.01", 2),
        Compared("peak resident memory, over the direct Qt window", pestrolRss, directRss, "MB", "<= 1.05"),
        Compared("draw run, release of the click to the frame of the last fill, over the raw Wayland run", pestrolRuns.wallMs,
                 rawRuns.wallMs, "ms", "<= 1.01"),
        Compared("draw run at output scale 1.25, the same", pestrolScaledRuns.wallMs, rawScaledRuns.wallMs, "ms", "<= 1.01"),
        Compared("one fill, the platform layer's over the raw Wayland run's", layerFills, rawFills, "ms", "(reported)"),
    };
}

} // namespace Bench
