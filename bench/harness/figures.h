#pragma once

#include "desk.h"
#include "table.h"

#include <functional>
#include <string>
#include <vector>

namespace Bench {

// A cross build's Pestrol.exe and the raw Win32 program beside it, of one architecture.
struct WindowsPrograms {
    Program pestrolExe;
    Program rawWin32Run;
    // The MinGW-w64 strip of that architecture.
    std::string strip;
};

// Pestrol and the programs it is measured against.
struct Programs {
    Program pestrol;
    Program directQtWindow;
    Program bareQtWindow;
    Program rawX11Run;
    Program rawWaylandRun;
    Program layerFill;
    Program surfaceWarmUp;
    // The cross builds', for x86-64 and for 32-bit x86.
    WindowsPrograms windowsX86_64;
    WindowsPrograms windowsI686;
};

// Starts an Xvfb server of its own and measures the programs on it; a probe that fails
// throws ProbeFailed.
std::vector<Row> MeasureOnX11(const Programs& programs, int repeats, const std::string& fontConfig, const std::string& scratch);

// Starts a headless sway of its own and measures the programs on it, and the draw runs on
// a second one at scale 1.25, which splits pixels; a probe that fails throws ProbeFailed.
std::vector<Row> MeasureOnWayland(const Programs& programs, int repeats, const std::string& fontConfig, const std::string& scratch);

// Starts an Xvfb server of its own with a window manager and a Wine prefix of its own,
// copied from the one made at 96 dpi in winePrefixes, and measures the Windows programs
// there under Wine; a probe that fails throws ProbeFailed.
std::vector<Row> MeasureOnWine(const WindowsPrograms& programs, int repeats, const std::string& wineFontConfig, const std::string& scratch,
                               const std::string& winePrefixes);

// Says on standard error what the bench measures next.
void Progress(const std::string& what);

std::vector<double> Repeated(int times, const std::function<double()>& measure);

std::vector<double> InMillions(std::vector<double> counts);

} // namespace Bench
