/*
 * Measures Pestrol's Windows executable against a raw Win32 program under Wine: start-up, draw
 * runs, and file size as built and stripped. One desk serves it all, so every start goes into the
 * same running Wine session. The timed figures come from alternating samples, while each size is a
 * single value handed to Compared as a list of one.
 */
#include "figures.h"

#include "measurements.h"
#include "output_of.h"
#include "probe_failure.h"
#include "wine_desk.h"

#include <filesystem>

namespace Bench {
namespace {

void progress(const std::string& what)
{
    Progress("under Wine, " + what);
}

// Where the two windows lie, side by side, for their draw runs.
const int pestrolX = 0;
const int rawRunX = 760;

double kilobytes(const std::string& path)
{
    // Units of 1024 bytes: a file of 2048 bytes gives 2. A missing file makes file_size throw.
    return static_cast<double>(std::filesystem::file_size(path)) / 1024;
}

// The executable as the cross build's strip leaves it, written to the scratch folder.
double strippedKilobytes(Desk& desk, const std::string& stripTool, const Program& program)
{
    // Both programs are stripped to this one name, so each call must measure and remove its copy
    // before the next begins. The executable itself is left as it was, since the tool writes to
    // another path.
    const std::string stripped = desk.Scratch() + "/stripped.exe";
    Launcher::Options strip;
    strip.command = {stripTool, "--strip-all", "-o", stripped, program.path};
    if (!Launcher::OutputOf(strip, std::chrono::seconds(30)))
        throw ProbeFailed(program.name, "could not be stripped");
    const double size = kilobytes(stripped);
    std::filesystem::remove(stripped);
    return size;
}

} // namespace

std::vector<Row> MeasureOnWine(const WindowsPrograms& programs, int repeats, const std::string& wineFontConfig, const std::string& scratch,
                               const std::string& winePrefixes)
{
    WineDesk desk(wineFontConfig, scratch, winePrefixes);
    const Program& pestrol = programs.pestrolExe;
    const Program& raw = programs.rawWin32Run;

    progress("start-up");
    // Three starts of each program for every repeat, with the results in the order of the list:
    // Pestrol first, the raw program second.
    const auto startups = StartupTimes(desk, {pestrol, raw}, repeats * 3);

    progress("draw runs");
    RunFigures pestrolRuns, rawRuns;
    {
        WineProgram pestrolShown(desk, pestrol.name, {pestrol.path}, {});
        // Placed through the desk's X client by window id, as the program class has no placing of
        // its own on X11.
        desk.X().PlaceAt(pestrolShown.Window(), pestrolX, 0);
        WineProgram rawShown(desk, raw.name, {raw.path}, {});
        desk.X().PlaceAt(rawShown.Window(), rawRunX, 0);
        // The runs alternate between two windows that both stay open, so each program is timed
        // under the same conditions.
        for (int run = 0; run < repeats; ++run) {
            TimeDrawRun(pestrolShown, pestrolRuns);
            TimeDrawRun(rawShown, rawRuns);
        }
        pestrolShown.Close();
        rawShown.Close();
    }

    return {
        Compared("start-up, fork of wine to first ping answered, over the raw Win32 program", startups[0], startups[1], "ms", "<= 1.05"),
        Compared("draw run, answer to the click's ping to the answer to one after the run, over the raw Win32 program", pestrolRuns.wallMs,
                 rawRuns.wallMs, "ms", "<= 1.002"),
        Compared("size of the executable as built and shipped, over the raw Win32 program's", {kilobytes(pestrol.path)}, {kilobytes(raw.path)},
                 "kB", "(reported)", 1),
        Compared("size of the executable stripped (--strip-all), over the raw Win32 program's", {strippedKilobytes(desk, programs.strip, pestrol)},
                 {strippedKilobytes(desk, programs.strip, raw)}, "kB", "(reported)", 1),
    };
}

} // namespace Bench
