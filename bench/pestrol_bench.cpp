// Measures Pestrol, as just built, under an Xvfb server of its own and then on a headless
// sway of its own against baselines measured in the same run, and prints a table for
// each of the smallest, median and largest measurement and the ratio of the medians.
// Usage: pestrol-bench [REPEATS]

#include "harness/measurements.h"
#include "harness/session_bus.h"
#include "harness/spread.h"
#include "harness/wayland_figures.h"

#include "virtual_display.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Bench;

namespace {

const Program pestrol {"Pestrol", PESTROL_BINARY};
const Program directQtWindow {"direct_qt_window", DIRECT_QT_WINDOW};
const Program bareQtWindow {"bare_qt_window", BARE_QT_WINDOW};
const Program rawX11Run {"raw_x11_run", RAW_X11_RUN};
const Program layerFill {"layer_fill", LAYER_FILL};
const Program surfaceWarmUp {"surface_warm_up", SURFACE_WARM_UP};
// Where Pestrol makes the fill path ready once its window is first painted.
const char* const warmUpFunction = "Drawing::WindowSurface::For*";

void progress(const char* what)
{
    std::fprintf(stderr, "bench: %s\n", what);
}

std::vector<double> repeated(int times, const std::function<double()>& measure)
{
    std::vector<double> values;
    for (int i = 0; i < times; ++i)
        values.push_back(measure());
    return values;
}

std::string spread(const Spread& values, const char* unit, int decimals)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f / %.*f / %.*f %s", decimals, values.min, decimals, values.median, decimals, values.max, unit);
    return text;
}

void row(const char* figure, const std::vector<double>& ours, const std::vector<double>& baseline, const char* unit,
         const char* target, int decimals = 3)
{
    const Spread a = SpreadOf(ours);
    const Spread b = SpreadOf(baseline);
    std::printf("| %s | %s | %s | %.4f | %s |\n", figure, spread(a, unit, decimals).c_str(), spread(b, unit, decimals).c_str(),
                a.median / b.median, target);
}

// A program's first click after start-up is one measurement a start, so it is timed on
// this many starts.
const int firstClickStarts = 20;

// The median first click after start-up over the median of the clicks after the first.
double firstOverLater(const std::vector<double>& firstClicks, const std::vector<double>& clicks)
{
    return SpreadOf(firstClicks).median / SpreadOf({clicks.begin() + 1, clicks.end()}).median;
}

std::vector<double> inMillions(std::vector<double> counts)
{
    for (double& count : counts)
        count /= 1e6;
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 10;
    // The first click after start-up is set against the later ones.
    if (repeats < 2) {
        std::fprintf(stderr, "usage: %s [REPEATS of at least 2]\n", argv[0]);
        return 2;
    }
    try {
        XDriver::VirtualDisplay display;
        Drivers::RuntimeDirectory runtimeDir;
        Drivers::RuntimeDirectory scratch;
        XDriver::XClient x(display.Name());
        x.ParkPointer();
        ClickWithPing click(display.Name());
        // No session bus but the bench's own, where it starts one.
        Context context {x, click, {display.Name(), runtimeDir.Path(), BENCH_FONTCONFIG, {"DBUS_SESSION_BUS_ADDRESS"}}, scratch.Path()};

        progress("start-up");
        const auto startups = StartupTimes(context, {pestrol, directQtWindow, bareQtWindow}, repeats * 3);
        progress("instructions until shown");
        const auto pestrolInstructions = repeated(5, [&] { return InstructionsToShown(context, pestrol); });
        const auto directInstructions = repeated(5, [&] { return InstructionsToShown(context, directQtWindow); });
        const auto warmUpInstructions = repeated(5, [&] { return InstructionsToShown(context, pestrol, warmUpFunction); });

        std::vector<std::vector<double>> busStartups;
        std::vector<double> pestrolBusInstructions, directBusInstructions;
        {
            progress("start-up with a session bus and the AT-SPI bus");
            SessionBus bus(display.Name());
            Context onBus = context;
            onBus.environment.extra.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.Address());
            busStartups = StartupTimes(onBus, {pestrol, directQtWindow}, repeats * 3);
            pestrolBusInstructions = repeated(5, [&] { return InstructionsToShown(onBus, pestrol); });
            directBusInstructions = repeated(5, [&] { return InstructionsToShown(onBus, directQtWindow); });
        }

        progress("peak resident memory");
        std::vector<double> pestrolRss, directRss, bareRss;
        for (int i = 0; i < 3; ++i) {
            pestrolRss.push_back(PeakResidentMegabytes(context, pestrol));
            directRss.push_back(PeakResidentMegabytes(context, directQtWindow));
            bareRss.push_back(PeakResidentMegabytes(context, bareQtWindow));
        }

        progress("draw runs and click-to-first-pixel");
        RunFigures pestrolRuns, directRuns, rawRuns;
        {
            ShownProgram pestrolShown(x, context.environment, pestrol.name, {pestrol.path}, {});
            ShownProgram directShown(x, context.environment, directQtWindow.name, {directQtWindow.path}, {});
            ShownProgram rawShown(x, context.environment, rawX11Run.name, {rawX11Run.path}, {});
            for (int run = 0; run < repeats; ++run) {
                TimeFirstPixel(context, pestrolShown, pestrolRuns);
                TimeFirstPixel(context, directShown, directRuns);
                TimeFirstPixel(context, rawShown, rawRuns);
            }
            for (int run = 0; run < repeats; ++run) {
                TimeDrawRun(context, pestrolShown, pestrolRuns);
                TimeDrawRun(context, directShown, directRuns);
                TimeDrawRun(context, rawShown, rawRuns);
            }
            pestrolShown.Close();
            directShown.Close();
            rawShown.Close();
        }

        progress("first clicks after start-up");
        std::vector<double> pestrolFirstClicks {pestrolRuns.toFirstPixelMs.front()};
        std::vector<double> directFirstClicks {directRuns.toFirstPixelMs.front()};
        for (int start = 1; start < firstClickStarts; ++start) {
            pestrolFirstClicks.push_back(FirstClickAfterStartup(context, pestrol));
            directFirstClicks.push_back(FirstClickAfterStartup(context, directQtWindow));
        }

        progress("one fill");
        std::vector<double> layerFills, rawFills, warmUps;
        for (int run = 0; run < repeats; ++run) {
            layerFills.push_back(FillTimes(context, layerFill, 1).front());
            rawFills.push_back(FillTimes(context, rawX11Run, 1).front());
            warmUps.push_back(PrintedMilliseconds(context, surfaceWarmUp));
        }

        progress("idle CPU");
        const double pestrolIdle = IdleCpuMilliseconds(context, pestrol);
        const double directIdle = IdleCpuMilliseconds(context, directQtWindow);

        const WaylandFigures wayland =
            MeasureOnWayland({pestrol, directQtWindow, {"raw_wayland_run", RAW_WAYLAND_RUN}, layerFill}, repeats, BENCH_FONTCONFIG, scratch.Path());

        std::printf("| figure | Pestrol: min / median / max | baseline: min / median / max | ratio of medians | target |\n");
        std::printf("|---|---|---|---|---|\n");
        row("start-up, fork to first ping answered, over the direct Qt window", startups[0], startups[1], "ms", "<= 1.05");
        row("start-up, the bare Qt window over the direct Qt window", startups[2], startups[1], "ms", "(floor)");
        row("start-up with a session bus and the AT-SPI bus, over the direct Qt window", busStartups[0], busStartups[1], "ms", "<= 1.05");
        row("instructions, process start to window painted and answering, over the direct Qt window", inMillions(pestrolInstructions),
            inMillions(directInstructions), "M", "<= 1.01", 2);
        row("instructions of the fill path's warm-up, in Pestrol's start-up above, over the direct Qt window's start-up",
            inMillions(warmUpInstructions), inMillions(directInstructions), "M", "(in start-up)");
        row("instructions, the same with a session bus and the AT-SPI bus", inMillions(pestrolBusInstructions),
            inMillions(directBusInstructions), "M", "<= 1.01", 2);
        row("peak resident memory, over the direct Qt window", pestrolRss, directRss, "MB", "<= 1.05");
        row("peak resident memory, the bare Qt window over the direct one", bareRss, directRss, "MB", "(floor)");
        row("draw run, over the raw X11 run", pestrolRuns.wallMs, rawRuns.wallMs, "ms", "<= 1.002");
        row("draw run, over the direct Qt window", pestrolRuns.wallMs, directRuns.wallMs, "ms", "(peer)");
        row("one fill on screen, the platform layer's over the raw X11 run's", layerFills, rawFills, "ms", "<= 1.2");
        row("the fill path's warm-up, timed in process, over the direct Qt window's start-up", warmUps, startups[1], "ms", "(in start-up)");
        row("click's release to first red pixel on the server, over the direct Qt window", pestrolRuns.toFirstPixelMs,
            directRuns.toFirstPixelMs, "ms", "<= 1.05, or the spreads overlap");
        row("click's release to first red pixel on the server, over the raw X11 run", pestrolRuns.toFirstPixelMs,
            rawRuns.toFirstPixelMs, "ms", "(floor)");
        const double pestrolFirstRatio = firstOverLater(pestrolFirstClicks, pestrolRuns.toFirstPixelMs);
        const double directFirstRatio = firstOverLater(directFirstClicks, directRuns.toFirstPixelMs);
        const std::string firstClicks = "first click after start-up, one on each of " + std::to_string(firstClickStarts) + " starts, over the direct Qt window";
        row(firstClicks.c_str(), pestrolFirstClicks, directFirstClicks, "ms", "(peer)");
        std::printf("| first click after start-up over the later clicks, medians: Pestrol's ratio against the direct Qt window's | %.3f | %.3f | %+.3f | "
                    "<= +0.1 |\n",
                    pestrolFirstRatio, directFirstRatio, pestrolFirstRatio - directFirstRatio);
        row("CPU time during a run over its wall time, over the raw X11 run", pestrolRuns.cpuShare, rawRuns.cpuShare, "", "<= 0.02 (Pestrol)", 4);
        std::printf("| CPU time over 10 s idle after start-up, over the direct Qt window | %.3f ms | %.3f ms | | <= 5 ms |\n",
                    pestrolIdle, directIdle);

        std::printf("\n| figure on a headless sway | Pestrol: min / median / max | baseline: min / median / max | ratio of medians | target |\n");
        std::printf("|---|---|---|---|---|\n");
        row("start-up, fork to sway's window event, over the direct Qt window", wayland.pestrolStartupMs, wayland.directStartupMs, "ms",
            "<= 1.05");
        row("instructions, process start to sway's window event, over the direct Qt window", wayland.pestrolInstructions,
            wayland.directInstructions, "M", "<= 1.01", 2);
        row("peak resident memory, over the direct Qt window", wayland.pestrolResidentMb, wayland.directResidentMb, "MB", "<= 1.05");
        row("draw run, release of the click to the frame of the last fill, over the raw Wayland run", wayland.pestrolRunMs,
            wayland.rawRunMs, "ms", "<= 1.01");
        row("draw run at output scale 1.25, the same", wayland.pestrolScaledRunMs, wayland.rawScaledRunMs, "ms", "<= 1.01");
        row("one fill, the platform layer's over the raw Wayland run's", wayland.layerFillMs, wayland.rawFillMs, "ms", "(reported)");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench stopped, no figures: %s\n", failure.what());
    }
    return 1;
}
