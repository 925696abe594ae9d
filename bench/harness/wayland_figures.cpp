#include "wayland_figures.h"

#include "probe_failure.h"
#include "wayland_measurements.h"

#include <cstdio>

namespace Bench {
namespace {

void progress(const char* what)
{
    std::fprintf(stderr, "bench: on a headless sway, %s\n", what);
}

// Where the two windows lie on the bench's output, side by side.
const int pestrolX = 0;
const int rawRunX = 720;

// Once, after the first run of each, the raw run's picture must be Pestrol's, pixel for
// pixel: at scale 1, where the raw run's buffer is shown as it is.
void measureDrawRuns(WaylandDesk& desk, const WaylandPrograms& programs, int repeats, std::vector<double>& pestrolRunMs,
                     std::vector<double>& rawRunMs)
{
    RunWindow pestrol(desk, programs.pestrol, pestrolX, 0);
    RunWindow rawRun(desk, programs.rawRun, rawRunX, 0);
    for (int run = 0; run < repeats; ++run) {
        pestrolRunMs.push_back(pestrol.TimeDrawRun());
        rawRunMs.push_back(rawRun.TimeDrawRun());
        if (run == 0 && desk.scale == 1 && rawRun.Picture().rgb != pestrol.Picture().rgb)
            throw ProbeFailed(programs.rawRun.name, "its picture after a run is not Pestrol's");
    }
    pestrol.Close();
    rawRun.Close();
}

} // namespace

WaylandFigures MeasureOnWayland(const WaylandPrograms& programs, int repeats, const std::string& fontConfig,
                                const std::string& scratch)
{
    WaylandDesk desk(fontConfig, scratch);
    WaylandFigures figures;

    progress("start-up");
    const auto startups = WaylandStartupTimes(desk, {programs.pestrol, programs.directQtWindow}, repeats * 3);
    figures.pestrolStartupMs = startups[0];
    figures.directStartupMs = startups[1];

    progress("instructions until shown");
    for (int i = 0; i < 5; ++i) {
        figures.pestrolInstructions.push_back(WaylandInstructionsToShown(desk, programs.pestrol) / 1e6);
        figures.directInstructions.push_back(WaylandInstructionsToShown(desk, programs.directQtWindow) / 1e6);
    }

    progress("peak resident memory");
    for (int i = 0; i < 3; ++i) {
        figures.pestrolResidentMb.push_back(WaylandPeakResidentMegabytes(desk, programs.pestrol));
        figures.directResidentMb.push_back(WaylandPeakResidentMegabytes(desk, programs.directQtWindow));
    }

    progress("draw runs");
    measureDrawRuns(desk, programs, repeats, figures.pestrolRunMs, figures.rawRunMs);
    {
        progress("draw runs at output scale 1.25");
        WaylandDesk scaled(fontConfig, scratch, 1.25);
        measureDrawRuns(scaled, programs, repeats, figures.pestrolScaledRunMs, figures.rawScaledRunMs);
    }

    progress("one fill");
    for (int run = 0; run < repeats; ++run) {
        figures.layerFillMs.push_back(WaylandFillTimes(desk, programs.layerFill, 1).front());
        figures.rawFillMs.push_back(WaylandFillTimes(desk, programs.rawRun, 1).front());
    }
    return figures;
}

} // namespace Bench
