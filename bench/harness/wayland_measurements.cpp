/*
 * Takes the Wayland measurements by starting a program on the given desk, obtaining a number and
 * ending the program. The numbers come from the window's appearance, a callgrind file, the report
 * of /usr/bin/time, the compositor's damaged frames or the probe's own output. The callgrind and
 * time reports lie in desk.scratch and are removed once read. RunWindow differs in keeping its
 * program open, so that several draw runs can be timed in one window.
 */
#include "wayland_measurements.h"

#include "client_layout.h"
#include "damage_clock.h"
#include "probe_failure.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

using namespace ClientLayout;

const Box pictureBox {PictureBoxX, PictureBoxY, PictureBoxWidth, PictureBoxHeight};
const Box secondRectangle {SecondRectangleX, SecondRectangleY, RectangleWidth, RectangleHeight};
// A run is 257 fills, each translucent one followed by a pause of 20 ms: its last fill
// comes after 255 of the pauses.
const double shortestRunMs = 255 * 20;

// stod reads a leading number and ignores what follows, so "12.5 ms" gives 12.5; text without one,
// or out of range, fails the probe.
double number(WaylandShownProgram& program, const std::string& text)
{
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        program.Fail("printed \"" + text + "\" where a number was due");
    }
}

// For a program under valgrind, some fifty times slower than it runs by itself.
WaylandShownProgram::Options longRunning()
{
    WaylandShownProgram::Options options;
    options.timeout = seconds(180);
    return options;
}

void command(WaylandDesk& desk, const std::string& what)
{
    if (!desk.compositor.Command(what))
        throw std::runtime_error("sway refused \"" + what + "\"");
}

} // namespace

std::vector<std::vector<double>> WaylandStartupTimes(WaylandDesk& desk, const std::vector<Program>& programs, int rounds)
{
    std::vector<std::vector<double>> times(programs.size());
    for (int round = 0; round < rounds; ++round) {
        // The programs alternate within a round, each closed before the next starts, so slow
        // changes in the machine fall on all of them. times keeps the order of programs.
        for (std::size_t each = 0; each < programs.size(); ++each) {
            WaylandShownProgram shown(desk, programs[each].name, {programs[each].path}, {});
            times[each].push_back(shown.StartupMs());
            shown.Close();
        }
    }
    return times;
}

double WaylandInstructionsToShown(WaylandDesk& desk, const Program& program)
{
    const std::string outputs = desk.scratch + "/callgrind.";
    WaylandShownProgram counted(desk, program.name + " under callgrind",
                                {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + outputs + "%p",
                                 "--log-file=" + desk.scratch + "/valgrind.%p", program.path},
                                longRunning());
    // Valgrind puts its process id in place of %p and runs the program in that same process, so
    // pid 4321 leaves callgrind.4321.
    const std::string output = outputs + std::to_string(counted.Pid());
    // Callgrind writes its totals as the process ends, so the file can be read only after this
    // wait.
    counted.Terminate();
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is the eight characters that substr(8) drops: "totals: 5000" gives 5000.
        if (line.rfind("totals: ", 0) == 0) {
            std::filesystem::remove(output);
            return std::stod(line.substr(8));
        }
    }
    throw ProbeFailed(counted.Name(), "callgrind wrote no totals");
}

double WaylandPeakResidentMegabytes(WaylandDesk& desk, const Program& program)
{
    const std::string report = desk.scratch + "/peak-resident";
    WaylandShownProgram::Options anyWindow;
    // The window belongs to a child of /usr/bin/time, not to the process started here, so its pid
    // would not match.
    anyWindow.anyProcess = true;
    WaylandShownProgram shown(desk, program.name + " under /usr/bin/time", {"/usr/bin/time", "-f", "%M", "-o", report, program.path},
                              anyWindow);
    // Memory taken in the first half second after the window shows counts towards the peak too.
    std::this_thread::sleep_for(milliseconds(500));
    // The report is written when the program has ended, so closing comes before reading.
    shown.Close();
    std::ifstream in(report);
    double kilobytes = 0;
    if (!(in >> kilobytes))
        throw ProbeFailed(shown.Name(), "no peak resident size reported");
    std::filesystem::remove(report);
    // %M is in kilobytes: 51200 becomes 50.
    return kilobytes / 1024;
}

RunWindow::RunWindow(WaylandDesk& desk, const Program& program, int x, int y)
    : desk_(desk), program_(desk, program.name, {program.path}, {}), x_(x), y_(y)
{
    program_.MoveTo(x, y);
    // The toolkit loads its cursor as the pointer first enters the window.
    hover();
}

void RunWindow::hover()
{
    command(desk_, "seat - cursor set " + std::to_string(x_ + Kresli2X) + " " + std::to_string(y_ + Kresli2Y));
    std::this_thread::sleep_for(milliseconds(300));
}

double RunWindow::TimeDrawRun()
{
    const Box watched {x_ + secondRectangle.x, y_ + secondRectangle.y, secondRectangle.width, secondRectangle.height};
    // Made before the pointer moves, so the following covers the whole click; the test on the
    // release time below drops frames that hovering or pressing caused.
    DamageClock clock(desk_.compositor.SocketPath(), watched);
    const Box damaged = watched.Scaled(desk_.scale);
    hover();
    command(desk_, "seat - cursor press button1");
    // Taken before the release is sent, since a program may act on it before sway's reply
    // to the command comes back.
    const auto released = Clock::now();
    command(desk_, "seat - cursor release button1");
    clock.Follow(released + seconds(30), damaged, seconds(1));

    Clock::time_point lastFill {};
    // The last matching frame wins, and a default time point left in place means none matched.
    for (const DamagedFrame& frame : clock.Frames()) {
        if (frame.committed > released && frame.damage.Meets(damaged))
            lastFill = frame.committed;
    }
    if (lastFill == Clock::time_point {})
        program_.Fail("showed no fill of its second rectangle within 30 s of a click");
    const double run = duration<double, std::milli>(lastFill - released).count();
    // The 255 pauses alone take 5100 ms, so a result of 3000 ms cannot be the end of a full run.
    if (run < shortestRunMs)
        program_.Fail("showed its last fill " + std::to_string(run) + " ms after a click, sooner than a run's pauses");
    return run;
}

Drivers::Pixels RunWindow::Picture()
{
    return desk_.compositor.Grab(x_ + pictureBox.x, y_ + pictureBox.y, pictureBox.width, pictureBox.height);
}

// The probe is given the number of runs and must print one number on a line for each, then exit by
// itself with status 0. Each line has its own 30 s.
std::vector<double> WaylandFillTimes(WaylandDesk& desk, const Program& probe, int runs)
{
    WaylandShownProgram::Options capture;
    capture.captureOutput = true;
    WaylandShownProgram shown(desk, probe.name, {probe.path, std::to_string(runs)}, capture);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(number(shown, shown.ReadLine(seconds(30))));
    shown.AwaitExit();
    return times;
}

} // namespace Bench
