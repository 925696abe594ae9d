#include "measurements.h"

#include "client_layout.h"
#include "probe_failure.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

using namespace ClientLayout;

// A point of the first rectangle that the second one does not cover.
const int firstRectangleX = FirstRectangleX + 4;
const int firstRectangleY = FirstRectangleY + 4;
const Drivers::Rgb red {255, 0, 0};

double millisecondsSince(Clock::time_point start)
{
    return duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of every thread of a process so far, in milliseconds.
double cpuMilliseconds(pid_t pid)
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream sched(task.path() / "sched");
        std::string line;
        while (std::getline(sched, line)) {
            if (line.rfind("se.sum_exec_runtime", 0) == 0)
                total += std::stod(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

double number(ShownProgram& program, const std::string& text)
{
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        program.Fail("printed \"" + text + "\" where a number was due");
    }
}

Drivers::Rgb firstRectanglePixel(Context& context, ShownProgram& program)
{
    return context.x.Read(program.Window(), firstRectangleX, firstRectangleY, 1, 1).At(0, 0);
}

bool firstRectangleShown(Context& context, ShownProgram& program)
{
    return firstRectanglePixel(context, program) == red;
}

std::string inWords(Drivers::Rgb colour)
{
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

// Covers and uncovers the first rectangle's corner, which the window then repaints as it
// was before any run.
void unpaintFirstRectangle(Context& context, ShownProgram& program)
{
    context.x.MapWindowOver(program.Window(), firstRectangleX - 10, firstRectangleY - 10, 20, 20);
    context.x.DestroyCover();
    const auto deadline = Clock::now() + seconds(5);
    // Until the window repaints it, the uncovered area shows what the black cover left.
    for (Drivers::Rgb shown = red; shown == red || shown == Drivers::Rgb {0, 0, 0}; shown = firstRectanglePixel(context, program)) {
        if (Clock::now() > deadline)
            program.Fail("did not repaint its uncovered window within 5 s");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

// For a program under valgrind, some fifty times slower than it runs by itself.
ShownProgram::Options longRunning()
{
    ShownProgram::Options options;
    options.timeout = seconds(180);
    return options;
}

// Brings the window to the front, where the click will go, and lets it repaint.
void prepareForClick(ShownProgram& program)
{
    program.BringToFront();
    std::this_thread::sleep_for(milliseconds(300));
}

// From the release of a click on "kresli2", the first rectangle not shown, to its first
// red pixel read back from the server. The run goes on.
double clickToFirstPixel(Context& context, ShownProgram& program)
{
    prepareForClick(program);
    unpaintFirstRectangle(context, program);
    std::this_thread::sleep_for(milliseconds(300));

    program.ClickWithPing(context.click, Kresli2X, Kresli2Y);
    const auto released = Clock::now();
    const auto deadline = released + seconds(5);
    while (!firstRectangleShown(context, program)) {
        if (Clock::now() > deadline)
            program.Fail("showed no red pixel within 5 s of a click, but " + inWords(firstRectanglePixel(context, program)));
    }
    return millisecondsSince(released);
}

} // namespace

std::vector<std::vector<double>> StartupTimes(Context& context, const std::vector<Program>& programs, int rounds)
{
    std::vector<std::vector<double>> times(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t each = 0; each < programs.size(); ++each) {
            ShownProgram shown(context.x, context.environment, programs[each].name, {programs[each].path}, {});
            times[each].push_back(shown.StartupMs());
            shown.Close();
        }
    }
    return times;
}

double InstructionsToShown(Context& context, const Program& program, const std::string& onlyInFunction)
{
    const std::string outputs = context.scratch + "/callgrind.";
    std::vector<std::string> command {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + outputs + "%p",
                                      "--log-file=" + context.scratch + "/valgrind.%p"};
    if (!onlyInFunction.empty())
        command.push_back("--toggle-collect=" + onlyInFunction);
    command.push_back(program.path);
    ShownProgram counted(context.x, context.environment, program.name + " under callgrind", command, longRunning());
    const std::string output = outputs + std::to_string(counted.Pid());
    // Unpainted, the window shows the server's black; the toolkit may answer the first
    // ping before it paints, or after.
    const auto deadline = Clock::now() + longRunning().timeout;
    while (context.x.Read(counted.Window(), 2, 2, 1, 1).At(0, 0) == Drivers::Rgb {0, 0, 0}) {
        if (Clock::now() > deadline)
            counted.Fail("painted nothing within " + std::to_string(longRunning().timeout.count()) + " s");
        std::this_thread::sleep_for(milliseconds(10));
    }
    counted.Ping();
    counted.AwaitAnswer(longRunning().timeout);
    counted.Terminate();
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("totals: ", 0) == 0) {
            std::filesystem::remove(output);
            const double count = std::stod(line.substr(8));
            if (count == 0)
                throw ProbeFailed(counted.Name(), "executed nothing in " + onlyInFunction + " until it was shown");
            return count;
        }
    }
    throw ProbeFailed(counted.Name(), "callgrind wrote no totals");
}

double PeakResidentMegabytes(Context& context, const Program& program)
{
    const std::string report = context.scratch + "/peak-resident";
    ShownProgram::Options anyWindow;
    anyWindow.windowPid = 0;
    ShownProgram shown(context.x, context.environment, program.name + " under /usr/bin/time",
                       {"/usr/bin/time", "-f", "%M", "-o", report, program.path}, anyWindow);
    std::this_thread::sleep_for(milliseconds(500));
    shown.Close();
    std::ifstream in(report);
    double kilobytes = 0;
    if (!(in >> kilobytes))
        throw ProbeFailed(shown.Name(), "no peak resident size reported");
    std::filesystem::remove(report);
    return kilobytes / 1024;
}

double IdleCpuMilliseconds(Context& context, const Program& program)
{
    ShownProgram shown(context.x, context.environment, program.name, {program.path}, {});
    std::this_thread::sleep_for(seconds(1));
    const double before = cpuMilliseconds(shown.Pid());
    std::this_thread::sleep_for(seconds(10));
    const double idle = cpuMilliseconds(shown.Pid()) - before;
    shown.Close();
    return idle;
}

void TimeDrawRun(Context& context, ShownProgram& program, RunFigures& figures)
{
    prepareForClick(program);
    const double cpuBefore = cpuMilliseconds(program.Pid());
    program.ClickWithPing(context.click, Kresli2X, Kresli2Y);
    program.AwaitAnswer(seconds(30));
    const auto dispatched = Clock::now();
    std::this_thread::sleep_for(milliseconds(100));
    program.Ping();
    program.AwaitAnswer(seconds(30));
    const double wall = millisecondsSince(dispatched);
    figures.wallMs.push_back(wall);
    figures.cpuShare.push_back((cpuMilliseconds(program.Pid()) - cpuBefore) / wall);
    std::this_thread::sleep_for(milliseconds(700));
}

void TimeFirstPixel(Context& context, ShownProgram& program, RunFigures& figures)
{
    figures.toFirstPixelMs.push_back(clickToFirstPixel(context, program));
    program.AwaitAnswer(seconds(30));
    program.Ping();
    program.AwaitAnswer(seconds(30));
    std::this_thread::sleep_for(milliseconds(700));
}

double FirstClickAfterStartup(Context& context, const Program& program)
{
    ShownProgram shown(context.x, context.environment, program.name, {program.path}, {});
    const double time = clickToFirstPixel(context, shown);
    // Rather than wait out the run of five seconds the click started.
    shown.Terminate();
    return time;
}

std::vector<double> FillTimes(Context& context, const Program& probe, int runs)
{
    ShownProgram::Options capture;
    capture.captureOutput = true;
    ShownProgram shown(context.x, context.environment, probe.name, {probe.path, std::to_string(runs)}, capture);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(number(shown, shown.ReadLine(seconds(30))));
    shown.AwaitExit();
    return times;
}

double PrintedMilliseconds(Context& context, const Program& probe)
{
    ShownProgram::Options capture;
    capture.captureOutput = true;
    ShownProgram shown(context.x, context.environment, probe.name, {probe.path}, capture);
    const double time = number(shown, shown.ReadLine(seconds(30)));
    shown.AwaitExit();
    return time;
}

} // namespace Bench
