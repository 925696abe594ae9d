#pragma once

#include "measurements.h"

#include <string>
#include <vector>

namespace Bench {

struct WaylandPrograms {
    Program pestrol;
    Program directQtWindow;
    Program rawRun;
    Program layerFill;
};

// Each figure's measurements on a headless sway, Pestrol's beside its baseline's.
struct WaylandFigures {
    std::vector<double> pestrolStartupMs, directStartupMs;
    std::vector<double> pestrolInstructions, directInstructions;
    std::vector<double> pestrolResidentMb, directResidentMb;
    std::vector<double> pestrolRunMs, rawRunMs;
    // On an output at a scale that splits pixels.
    std::vector<double> pestrolScaledRunMs, rawScaledRunMs;
    std::vector<double> layerFillMs, rawFillMs;
};

// Starts a headless sway of its own and measures the programs on it, and the draw runs on
// a second one at scale 1.25, which splits pixels; a probe that fails throws ProbeFailed.
WaylandFigures MeasureOnWayland(const WaylandPrograms& programs, int repeats, const std::string& fontConfig,
                                const std::string& scratch);

} // namespace Bench
