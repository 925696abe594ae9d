#include "figures.h"

#include "first_pixel.h"
#include "measurements.h"
#include "session_bus.h"
#include "spread.h"
#include "x11_desk.h"

#include <cstdio>

namespace Bench {
namespace {

// Where Pestrol makes the fill path ready once its window is first painted.
const char* const warmUpFunction = "Drawing::WindowSurface::For*";

// A program's first click after start-up is one measurement a start, so it is timed on
// this many starts.
const int firstClickStarts = 20;

// The median first click after start-up over the median of the clicks after the first.
double firstOverLater(const std::vector<double>& firstClicks, const std::vector<double>& clicks)
{
    // The first of the clicks was itself the first after a start, so it is left out of the
    // divisor. With first clicks of median 22 and clicks of 30, 10, 11 and 12, the result is 22 /
    // 11 = 2. There must be at least two clicks, which is why the bench refuses fewer than 2
    // repeats.
    return SpreadOf(firstClicks).median / SpreadOf({clicks.begin() + 1, clicks.end()}).median;
}

std::string printed(const char* format, double value)
{
    // Longer text would be cut to 63 characters; the formats used here stay far below that for
    // ordinary measurements.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::vector<Row> MeasureOnX11(const Programs& programs, int repeats, const std::string& fontConfig, const std::string& scratch)
{
    X11Desk desk(fontConfig, scratch);
    const Program& pestrol = programs.pestrol;
    const Program& direct = programs.directQtWindow;

    Progress("start-up");
    const auto startups = StartupTimes(desk, {pestrol, direct, programs.bareQtWindow}, repeats * 3);
    Progress("instructions until shown");
    const auto pestrolInstructions = Repeated(5, [&] { return InstructionsToShown(desk, pestrol); });
    const auto directInstructions = Repeated(5, [&] { return InstructionsToShown(desk, direct); });
    const auto warmUpInstructions = Repeated(5, [&] { return InstructionsToShown(desk, pestrol, warmUpFunction); });

    std::vector<std::vector<double>> busStartups;
    std::vector<double> pestrolBusInstructions, directBusInstructions;
    {
        Progress("start-up with a session bus and the AT-SPI bus");
        SessionBus bus(desk.DisplayName());
        desk.Launching().environment.push_back(QString::fromStdString("DBUS_SESSION_BUS_ADDRESS=" + bus.Address()));
        busStartups = StartupTimes(desk, {pestrol, direct}, repeats * 3);
        pestrolBusInstructions = Repeated(5, [&] { return InstructionsToShown(desk, pestrol); });
        directBusInstructions = Repeated(5, [&] { return InstructionsToShown(desk, direct); });
        desk.Launching().environment.pop_back();
    }

    Progress("peak resident memory");
    std::vector<double> pestrolRss, directRss, bareRss;
    for (int i = 0; i < 3; ++i) {
        pestrolRss.push_back(PeakResidentMegabytes(desk, pestrol));
        directRss.push_back(PeakResidentMegabytes(desk, direct));
        bareRss.push_back(PeakResidentMegabytes(desk, programs.bareQtWindow));
    }

    Progress("draw runs and click-to-first-pixel");
    RunFigures pestrolRuns, directRuns, rawRuns;
    std::vector<double> pestrolClicks, directClicks, rawClicks;
    {
        X11Program pestrolShown(desk, pestrol.name, {pestrol.path}, {});
        X11Program directShown(desk, direct.name, {direct.path}, {});
        X11Program rawShown(desk, programs.rawX11Run.name, {programs.rawX11Run.path}, {});
        for (int run = 0; run < repeats; ++run) {
            pestrolClicks.push_back(TimeFirstPixel(desk, pestrolShown));
            directClicks.push_back(TimeFirstPixel(desk, directShown));
            rawClicks.push_back(TimeFirstPixel(desk, rawShown));
        }
        for (int run = 0; run < repeats; ++run) {
            TimeDrawRun(pestrolShown, pestrolRuns);
            TimeDrawRun(directShown, directRuns);
            TimeDrawRun(rawShown, rawRuns);
        }
        pestrolShown.Close();
        directShown.Close();
        rawShown.Close();
    }

    Progress("first clicks after start-up");
    std::vector<double> pestrolFirstClicks {pestrolClicks.front()};
    std::vector<double> directFirstClicks {directClicks.front()};
    for (int start = 1; start < firstClickStarts; ++start) {
        pestrolFirstClicks.push_back(FirstClickAfterStartup(desk, pestrol));
        directFirstClicks.push_back(FirstClickAfterStartup(desk, direct));
    }

    Progress("one fill");
    std::vector<double> layerFills, rawFills, warmUps;
    for (int run = 0; run < repeats; ++run) {
        layerFills.push_back(FillTimes(desk, programs.layerFill, 1).front());
        rawFills.push_back(FillTimes(desk, programs.rawX11Run, 1).front());
        warmUps.push_back(PrintedMilliseconds(desk, programs.surfaceWarmUp));
    }

    Progress("idle CPU");
    const double pestrolIdle = IdleCpuMilliseconds(desk, pestrol);
    const double directIdle = IdleCpuMilliseconds(desk, direct);

    const double pestrolFirstRatio = firstOverLater(pestrolFirstClicks, pestrolClicks);
    const double directFirstRatio = firstOverLater(directFirstClicks, directClicks);
    return {
        Compared("start-up, fork to first ping answered, over the direct Qt window", startups[0], startups[1], "ms", "<= 1.05"),
        Compared("start-up, the bare Qt window over the direct Qt window", startups[2], startups[1], "ms", "(floor)"),
        Compared("start-up with a session bus and the AT-SPI bus, over the direct Qt window", busStartups[0], busStartups[1], "ms",
                 "<= 1.05"),
        Compared("instructions, process start to window painted and answering, over the direct Qt window",
                 InMillions(pestrolInstructions), InMillions(directInstructions), "M", "<= 1.01", 2),
        Compared("instructions of the fill path's warm-up, in Pestrol's start-up above, over the direct Qt window's start-up",
                 InMillions(warmUpInstructions), InMillions(directInstructions), "M", "(in start-up)"),
        Compared("instructions, the same with a session bus and the AT-SPI bus", InMillions(pestrolBusInstructions),
                 InMillions(directBusInstructions), "M", "<= 1.01", 2),
        Compared("peak resident memory, over the direct Qt window", pestrolRss, directRss, "MB", "<= 1.05"),
        Compared("peak resident memory, the bare Qt window over the direct one", bareRss, directRss, "MB", "(floor)"),
        Compared("draw run, over the raw X11 run", pestrolRuns.wallMs, rawRuns.wallMs, "ms", "<= 1.002"),
        Compared("draw run, over the direct Qt window", pestrolRuns.wallMs, directRuns.wallMs, "ms", "(peer)"),
        Compared("one fill on screen, the platform layer's over the raw X11 run's", layerFills, rawFills, "ms", "<= 1.2"),
        Compared("the fill path's warm-up, timed in process, over the direct Qt window's start-up", warmUps, startups[1], "ms",
                 "(in start-up)"),
        Compared("click's release to first red pixel on the server, over the direct Qt window", pestrolClicks, directClicks, "ms",
                 "<= 1.05, or the spreads overlap"),
        Compared("click's release to first red pixel on the server, over the raw X11 run", pestrolClicks, rawClicks, "ms", "(floor)"),
        Compared("first click after start-up, one on each of " + std::to_string(firstClickStarts) + " starts, over the direct Qt window",
                 pestrolFirstClicks, directFirstClicks, "ms", "(peer)"),
        {"first click after start-up over the later clicks, medians: Pestrol's ratio against the direct Qt window's",
         printed("%.3f", pestrolFirstRatio), printed("%.3f", directFirstRatio), printed("%+.3f", pestrolFirstRatio - directFirstRatio),
         "<= +0.1"},
        Compared("CPU time during a run over its wall time, over the raw X11 run", pestrolRuns.cpuShare, rawRuns.cpuShare, "",
                 "<= 0.02 (Pestrol)", 4),
        {"CPU time over 10 s idle after start-up, over the direct Qt window", printed("%.3f ms", pestrolIdle),
         printed("%.3f ms", directIdle), "", "<= 5 ms"},
    };
}

} // namespace Bench
