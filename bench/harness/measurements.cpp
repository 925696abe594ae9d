/*
 * Takes the bench's figures from programs on a desk: start-up, instructions, memory, CPU time,
 * draw runs and the times that probes print. The numbers come from the desk's clock, from /proc,
 * from a tool's report file or from the program's standard output. TimeDrawRun works on a program
 * that is already running; the other measurements start their own and wait for its end before they
 * return. A report or a printed line without its number ends the measurement with an exception.
 */
#include "measurements.h"

#include "probe_failure.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;

// CPU time of every thread of a process so far, in milliseconds.
double cpuMilliseconds(pid_t pid)
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream sched(task.path() / "sched");
        std::string line;
        while (std::getline(sched, line)) {
            // The line's value follows a colon and is in milliseconds already, so
            // "se.sum_exec_runtime : 12.5" adds 12.5 to the total.
            if (line.rfind("se.sum_exec_runtime", 0) == 0)
                total += std::stod(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

double number(ShownProgram& program, const std::string& text)
{
    try {
        // stod reads a leading number and ignores the rest, so "12.5 ms" gives 12.5; text that
        // starts with no number, or with one out of range, throws.
        return std::stod(text);
    } catch (const std::exception&) {
        program.Fail("printed \"" + text + "\" where a number was due");
    }
}

// For a program under valgrind, many times slower than it runs by itself.
Desk::StartOptions longRunning()
{
    Desk::StartOptions options;
    options.timeout = seconds(180);
    return options;
}

} // namespace

std::vector<std::vector<double>> StartupTimes(Desk& desk, const std::vector<Program>& programs, int rounds)
{
    std::vector<std::vector<double>> times(programs.size());
    for (int round = 0; round < rounds; ++round) {
        // The programs take turns within a round, so that a drift in the machine's speed falls on
        // all of them rather than on the last.
        for (std::size_t each = 0; each < programs.size(); ++each) {
            const auto shown = desk.Start(programs[each]);
            times[each].push_back(shown->StartupMs());
            shown->Close();
        }
    }
    return times;
}

double InstructionsToShown(Desk& desk, const Program& program, const std::string& onlyInFunction)
{
    const std::string outputs = desk.Scratch() + "/callgrind.";
    // Valgrind puts its process ID in place of %p and runs the program inside that same process,
    // so Pid() names the file below: process 4711 leaves callgrind.4711.
    std::vector<std::string> command {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + outputs + "%p",
                                      "--log-file=" + desk.Scratch() + "/valgrind.%p"};
    if (!onlyInFunction.empty())
        command.push_back("--toggle-collect=" + onlyInFunction);
    command.push_back(program.path);
    const auto counted = desk.Start(program.name + " under callgrind", command, longRunning());
    const std::string output = outputs + std::to_string(counted->Pid());
    counted->AwaitPainted(longRunning().timeout);
    // Callgrind writes its totals as the process ends, so the file can be read only after
    // Terminate has waited for that.
    counted->Terminate();
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("totals: ", 0) == 0) {
            std::filesystem::remove(output);
            const double count = std::stod(line.substr(8));
            // A pattern that matches no executed function leaves the total at 0, which would
            // otherwise pass for an excellent figure.
            if (count == 0)
                throw ProbeFailed(counted->Name(), "executed nothing in " + onlyInFunction + " until it was shown");
            return count;
        }
    }
    throw ProbeFailed(counted->Name(), "callgrind wrote no totals");
}

double PeakResidentMegabytes(Desk& desk, const Program& program)
{
    const std::string report = desk.Scratch() + "/peak-resident";
    Desk::StartOptions anyWindow;
    anyWindow.anyProcess = true;
    const auto shown = desk.Start(program.name + " under /usr/bin/time", {"/usr/bin/time", "-f", "%M", "-o", report, program.path}, anyWindow);
    std::this_thread::sleep_for(milliseconds(500));
    // The report is written once the program has exited, so Close has to come before the file is
    // read.
    shown->Close();
    std::ifstream in(report);
    double kilobytes = 0;
    if (!(in >> kilobytes))
        throw ProbeFailed(shown->Name(), "no peak resident size reported");
    std::filesystem::remove(report);
    // %M reports kilobytes: 51200 gives 50.
    return kilobytes / 1024;
}

double IdleCpuMilliseconds(Desk& desk, const Program& program)
{
    const auto shown = desk.Start(program);
    std::this_thread::sleep_for(seconds(1));
    const double before = cpuMilliseconds(shown->Pid());
    std::this_thread::sleep_for(seconds(10));
    const double idle = cpuMilliseconds(shown->Pid()) - before;
    shown->Close();
    return idle;
}

void TimeDrawRun(ShownProgram& program, RunFigures& figures)
{
    program.PointAtKresli2();
    // Read after the pointing, so that the repaint it causes stays out of the run's share.
    const double cpuBefore = cpuMilliseconds(program.Pid());
    program.ClickKresli2();
    const double wall = program.AwaitRunEnd();
    figures.wallMs.push_back(wall);
    // Both times are in milliseconds, so 1 means one core busy throughout; 300 ms of CPU time over
    // a 200 ms run gives 1.5, which takes several threads.
    figures.cpuShare.push_back((cpuMilliseconds(program.Pid()) - cpuBefore) / wall);
    std::this_thread::sleep_for(milliseconds(700));
}

std::vector<double> FillTimes(Desk& desk, const Program& probe, int runs)
{
    Desk::StartOptions capture;
    capture.captureOutput = true;
    const auto shown = desk.Start(probe.name, {probe.path, std::to_string(runs)}, capture);
    std::vector<double> times;
    // The probe prints one line for each run, and the 30 s start afresh with each line.
    for (int run = 0; run < runs; ++run)
        times.push_back(number(*shown, shown->ReadLine(seconds(30))));
    shown->AwaitExit();
    return times;
}

double PrintedMilliseconds(Desk& desk, const Program& probe)
{
    Desk::StartOptions capture;
    capture.captureOutput = true;
    const auto shown = desk.Start(probe.name, {probe.path}, capture);
    const double time = number(*shown, shown->ReadLine(seconds(30)));
    shown->AwaitExit();
    return time;
}

} // namespace Bench
