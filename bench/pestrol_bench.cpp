// Measures Pestrol, as just built, under an Xvfb server of its own, on a headless sway of
// its own, and, as the cross build made it, under Wine on an Xvfb server of its own,
// against baselines measured in the same run, and prints a table for each of the smallest,
// median and largest measurement and the ratio of the medians.
// Usage: pestrol-bench [REPEATS]

#include "harness/figures.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace Bench;

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 10;
    // The first click after start-up is set against the later ones.
    if (repeats < 2) {
        std::fprintf(stderr, "usage: %s [REPEATS of at least 2]\n", argv[0]);
        return 2;
    }
    const Programs programs {{"Pestrol", PESTROL_BINARY},          {"direct_qt_window", DIRECT_QT_WINDOW},
                             {"bare_qt_window", BARE_QT_WINDOW},   {"raw_x11_run", RAW_X11_RUN},
                             {"raw_wayland_run", RAW_WAYLAND_RUN}, {"layer_fill", LAYER_FILL},
                             {"surface_warm_up", SURFACE_WARM_UP}, {"Pestrol.exe", PESTROL_EXE},
                             {"raw_win32_run", RAW_WIN32_RUN}};
    try {
        const Drivers::RuntimeDirectory scratch;
        const std::vector<Row> onX11 = MeasureOnX11(programs, repeats, BENCH_FONTCONFIG, scratch.Path());
        const std::vector<Row> onWayland = MeasureOnWayland(programs, repeats, BENCH_FONTCONFIG, scratch.Path());
        const std::vector<Row> onWine = MeasureOnWine(programs, repeats, BENCH_WINE_FONTCONFIG, scratch.Path(), BENCH_WINE_PREFIXES);
        PrintTable("figure", onX11);
        std::printf("\n");
        PrintTable("figure on a headless sway", onWayland);
        std::printf("\n");
        PrintTable("figure of Pestrol.exe under Wine on Xvfb", onWine);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench stopped, no figures: %s\n", failure.what());
    }
    return 1;
}
