// Measures Pestrol, as just built, under an Xvfb server of its own, on a headless sway of
// its own, and, as the cross builds made it, under Wine on an Xvfb server of its own,
// against baselines measured in the same run, and prints a table for each of the smallest,
// median and largest measurement and the ratio of the medians.
// Usage: pestrol-bench [REPEATS [TABLE...]], where a TABLE is x11, wayland, wine (the
// x86-64 programs) or wine-i686 (the 32-bit ones, for a Wine with its 32-bit half); all
// four when none is named.

#include "harness/figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <set>
#include <string>

using namespace Bench;

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 10;
    // The first click after start-up is set against the later ones.
    if (repeats < 2) {
        std::fprintf(stderr, "usage: %s [REPEATS of at least 2 [x11|wayland|wine|wine-i686...]]\n", argv[0]);
        return 2;
    }
    const Programs programs {{"Pestrol", PESTROL_BINARY},          {"direct_qt_window", DIRECT_QT_WINDOW},
                             {"bare_qt_window", BARE_QT_WINDOW},   {"raw_x11_run", RAW_X11_RUN},
                             {"raw_wayland_run", RAW_WAYLAND_RUN}, {"layer_fill", LAYER_FILL},
                             {"surface_warm_up", SURFACE_WARM_UP},
                             {{"Pestrol.exe", PESTROL_EXE}, {"raw_win32_run", RAW_WIN32_RUN}, "x86_64-w64-mingw32-strip"},
                             {{"Pestrol.exe (i686)", PESTROL_EXE_I686}, {"raw_win32_run (i686)", RAW_WIN32_RUN_I686}, "i686-w64-mingw32-strip"}};
    struct Table {
        std::string name;
        std::string heading;
        std::function<std::vector<Row>(const std::string& scratch)> measure;
    };
    const std::vector<Table> tables {
        {"x11", "figure", [&](const std::string& scratch) { return MeasureOnX11(programs, repeats, BENCH_FONTCONFIG, scratch); }},
        {"wayland", "figure on a headless sway",
         [&](const std::string& scratch) { return MeasureOnWayland(programs, repeats, BENCH_FONTCONFIG, scratch); }},
        {"wine", "figure of Pestrol.exe under Wine on Xvfb",
         [&](const std::string& scratch) {
             return MeasureOnWine(programs.windowsX86_64, repeats, BENCH_WINE_FONTCONFIG, scratch, BENCH_WINE_PREFIXES);
         }},
        {"wine-i686", "figure of the 32-bit Pestrol.exe under Wine on Xvfb",
         [&](const std::string& scratch) {
             return MeasureOnWine(programs.windowsI686, repeats, BENCH_WINE_FONTCONFIG, scratch, BENCH_WINE_PREFIXES);
         }},
    };
    const std::set<std::string> chosen(argv + std::min(argc, 2), argv + argc);
    for (const std::string& name : chosen) {
        if (std::none_of(tables.begin(), tables.end(), [&](const Table& table) { return table.name == name; })) {
            std::fprintf(stderr, "no table is called %s: x11, wayland, wine or wine-i686\n", name.c_str());
            return 2;
        }
    }
    try {
        const Drivers::RuntimeDirectory scratch;
        std::vector<std::pair<const Table*, std::vector<Row>>> measured;
        for (const Table& table : tables) {
            if (chosen.empty() || chosen.count(table.name))
                measured.emplace_back(&table, table.measure(scratch.Path()));
        }
        for (const auto& [table, rows] : measured) {
            if (table != measured.front().first)
                std::printf("\n");
            PrintTable(table->heading, rows);
        }
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench stopped, no figures: %s\n", failure.what());
    }
    return 1;
}
