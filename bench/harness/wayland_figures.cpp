/*
 * Measures Pestrol against its baselines on a headless sway and returns one row for each
 * comparison. A desk at scale 1 serves start-up, instructions, memory, draw runs and single fills,
 * while a second desk at scale 1.25 lives just for the scaled draw runs. The samples of a pair are
 * taken in turn, so that a drift in the machine's load falls on both sides. They gather in
 * separate vectors, which Compared receives at the end with the measured program first and its
 * baseline second.
 */
#include "figures.h"

#include "measurements.h"
#include "probe_failure.h"
#include "wayland_desk.h"

#include <QtGlobal>

#include <cmath>
#include <sstream>

namespace Bench {
namespace {

void progress(const std::string& what)
{
    Progress("on a headless sway, " + what);
}

// Where the two windows lie on the bench's output, side by side.
const int pestrolX = 0;
// Half of the layout's 1440 pixels, so each window has 720 to itself.
const int rawRunX = 720;

// The scale the toolkit draws its buffers at on an output of this scale: Qt 6.8 takes a
// fractional scale as it is where the compositor offers it so, Qt 6.4 draws at the next
// whole scale, which the compositor shrinks.
double toolkitBufferScale(double outputScale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The choice is made by the Qt version the bench is compiled against: here an output scale of
    // 1.25 gives buffers at 1.25.
    return outputScale;
#else
    // Here 1.25 gives 2, while a whole scale such as 1 stays as it is.
    return std::ceil(outputScale);
#endif
}

// A stream drops trailing zeros, so 2 becomes "2" and 1.25 stays "1.25", where std::to_string
// would give "2.000000".
std::string decimal(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Once, after the first run of each, the raw run's picture must be Pestrol's, pixel for
// pixel, where both draw their buffers at the same whole scale.
void measureDrawRuns(WaylandDesk& desk, const Programs& programs, int repeats, RunFigures& pestrolRuns, RunFigures& rawRuns,
                     double rawBufferScale = 1)
{
    // Both windows stay open through all the runs, so a run is timed with the other program idle
    // beside it.
    WaylandProgram pestrol(desk, programs.pestrol.name, {programs.pestrol.path}, {});
    pestrol.PlaceAt(pestrolX, 0);
    std::vector<std::string> rawCommand {programs.rawWaylandRun.path};
    if (rawBufferScale != 1)
        rawCommand.insert(rawCommand.end(), {"--buffer-scale", decimal(rawBufferScale)});
    WaylandProgram rawRun(desk, programs.rawWaylandRun.name, rawCommand, {});
    // On an output of scale 1 both sides are 1 and the pictures are compared. On one of 1.25, a
    // raw run at buffer scale 1 never matches the toolkit's 1.25 or 2. At the toolkit's own scale
    // it matches, but only 2 is whole, so 1.25 is still left out.
    const bool sameBuffers = rawBufferScale == toolkitBufferScale(desk.Scale()) && rawBufferScale == std::floor(rawBufferScale);
    rawRun.PlaceAt(rawRunX, 0);
    for (int run = 0; run < repeats; ++run) {
        TimeDrawRun(pestrol, pestrolRuns);
        TimeDrawRun(rawRun, rawRuns);
        // Checked after both programs have finished their first run, since each picture is what
        // that run left in the box. A mismatch ends the measurement, as the times would then
        // compare different drawings.
        if (run == 0 && sameBuffers && rawRun.Picture().rgb != pestrol.Picture().rgb)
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
    // The results come in the order of the list: startups[0] is Pestrol's and startups[1] the
    // direct window's. With 10 repeats each program is started 30 times.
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
    RunFigures pestrolRuns, rawRuns, pestrolScaledRuns, rawScaledRuns, pestrolAtToolkitScaleRuns, rawAtToolkitScaleRuns;
    measureDrawRuns(desk, programs, repeats, pestrolRuns, rawRuns);
    const double outputScale = 1.25;
    const double bufferScale = toolkitBufferScale(outputScale);
    {
        // The block ends the scaled desk before the single fills are measured on the first one.
        progress("draw runs at output scale 1.25");
        WaylandDesk scaled(fontConfig, scratch, outputScale);
        // The raw run keeps its default buffer scale of 1 here, so the two programs may draw
        // different numbers of pixels; the next call evens that out.
        measureDrawRuns(scaled, programs, repeats, pestrolScaledRuns, rawScaledRuns);
        progress("draw runs at output scale 1.25, the raw run at the toolkit's buffer scale");
        measureDrawRuns(scaled, programs, repeats, pestrolAtToolkitScaleRuns, rawAtToolkitScaleRuns, bufferScale);
    }

    progress("one fill");
    std::vector<double> layerFills, rawFills;
    for (int run = 0; run < repeats; ++run) {
        // One run is asked for at a time, so that the two probes alternate; front() takes its
        // single mean.
        layerFills.push_back(FillTimes(desk, programs.layerFill, 1).front());
        rawFills.push_back(FillTimes(desk, programs.rawWaylandRun, 1).front());
    }

    return {
        Compared("start-up, fork to sway's window event, over the direct Qt window", startups[0], startups[1], "ms", "<= 1.05"),
        Compared("instructions, process start to sway's window event, over the direct Qt window", InMillions(pestrolInstructions),
                 InMillions(directInstructions), "M", "<= 1.01", 2),
        Compared("peak resident memory, over the direct Qt window", pestrolRss, directRss, "MB", "<= 1.05"),
        Compared("draw run, release of the click to the frame of the last fill, over the raw Wayland run", pestrolRuns.wallMs,
                 rawRuns.wallMs, "ms", "<= 1.01"),
        Compared("draw run at output scale 1.25, the same", pestrolScaledRuns.wallMs, rawScaledRuns.wallMs, "ms", "(reported)"),
        Compared("draw run at output scale 1.25, over the raw Wayland run at the toolkit's buffer scale (" + decimal(bufferScale) + ")",
                 pestrolAtToolkitScaleRuns.wallMs, rawAtToolkitScaleRuns.wallMs, "ms", "<= 1.01"),
        Compared("one fill, the platform layer's over the raw Wayland run's", layerFills, rawFills, "ms", "(reported)"),
    };
}

} // namespace Bench
