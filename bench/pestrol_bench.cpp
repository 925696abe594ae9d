// Measures Pestrol under an Xvfb server of its own against baselines measured in the same
// run, and prints a table of medians and ratios. Usage: pestrol-bench BIN_DIR [REPEATS]
// where BIN_DIR holds Pestrol and the baselines, as the bench build lays them out.

#include "client_process.h"
#include "form1_layout.h"
#include "virtual_display.h"
#include "x_client.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono;
using Clock = steady_clock;

namespace {

std::string binDir;
XDriver::ClientEnvironment clientEnvironment;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double millisecondsSince(Clock::time_point start)
{
    return duration<double, std::milli>(Clock::now() - start).count();
}

pid_t spawn(const std::vector<std::string>& command, int outputFd = -1)
{
    return XDriver::StartClient(command, clientEnvironment, {outputFd});
}

std::string program(const std::string& name)
{
    return binDir + "/" + name;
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

struct Shown {
    pid_t pid;
    XDriver::Window window;
    double startupMs;
};

Shown startShown(XDriver::XClient& x, const std::vector<std::string>& command, long windowPid = -1)
{
    const auto start = Clock::now();
    const pid_t pid = spawn(command);
    const XDriver::Window window = x.AwaitMap(windowPid == -1 ? pid : windowPid, "Form1", seconds(20));
    static long stamp = 1;
    if (window)
        x.PostPing(window, ++stamp);
    if (!window || !x.AwaitPong(stamp, seconds(20))) {
        std::fprintf(stderr, "%s showed no window\n", command.back().c_str());
        std::exit(1);
    }
    return {pid, window, millisecondsSince(start)};
}

void closeWindow(XDriver::XClient& x, const Shown& shown)
{
    x.RequestClose(shown.window);
    waitpid(shown.pid, nullptr, 0);
}

double peakResidentMegabytes(XDriver::XClient& x, const std::string& path)
{
    const std::string report = std::filesystem::temp_directory_path() / ("pestrol-bench-rss-" + std::to_string(getpid()));
    const Shown shown = startShown(x, {"/usr/bin/time", "-f", "%M", "-o", report, path}, 0);
    std::this_thread::sleep_for(milliseconds(500));
    closeWindow(x, shown);
    std::ifstream in(report);
    double kilobytes = 0;
    in >> kilobytes;
    std::filesystem::remove(report);
    return kilobytes / 1024;
}

double printedNumber(const std::string& path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const pid_t pid = spawn({path}, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    waitpid(pid, nullptr, 0);
    return std::atof(output.c_str());
}

struct Runs {
    double wallMs;
    double cpuRatio;
};

// A ping sent with the click is answered just before the click is dispatched; one sent
// a little later is answered once the handler has returned.
Runs drawRuns(XDriver::XClient& x, int repeats)
{
    const Shown shown = startShown(x, {program("Pestrol")});
    std::this_thread::sleep_for(milliseconds(500));
    const XDriver::Geometry client = x.ClientGeometry(shown.window);
    const Form1Layout::Box kresli2 = Form1Layout::ScaledTo(Form1Layout::Button2, client.width, client.height);
    std::vector<double> walls, ratios;
    long stamp = 100000;
    for (int run = 0; run < repeats; ++run) {
        const double cpuBefore = cpuMilliseconds(shown.pid);
        x.ClickAt(shown.window, kresli2.x + kresli2.width / 2, kresli2.y + kresli2.height / 2);
        x.PostPing(shown.window, ++stamp);
        x.AwaitPong(stamp, seconds(30));
        const auto dispatched = Clock::now();
        std::this_thread::sleep_for(milliseconds(100));
        x.PostPing(shown.window, ++stamp);
        x.AwaitPong(stamp, seconds(30));
        const double wall = millisecondsSince(dispatched);
        walls.push_back(wall);
        ratios.push_back((cpuMilliseconds(shown.pid) - cpuBefore) / wall);
        std::this_thread::sleep_for(milliseconds(700));
    }
    closeWindow(x, shown);
    return {median(walls), median(ratios)};
}

double idleCpuMilliseconds(XDriver::XClient& x, const std::string& path)
{
    const Shown shown = startShown(x, {path});
    std::this_thread::sleep_for(seconds(1));
    const double before = cpuMilliseconds(shown.pid);
    std::this_thread::sleep_for(seconds(10));
    const double idle = cpuMilliseconds(shown.pid) - before;
    closeWindow(x, shown);
    return idle;
}

void row(const char* figure, double pestrol, double baseline, const char* unit, const char* target)
{
    std::printf("| %s | %.3f %s | %.3f %s | %.4f | %s |\n", figure, pestrol, unit, baseline, unit, pestrol / baseline, target);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BIN_DIR [REPEATS]\n", argv[0]);
        return 2;
    }
    binDir = argv[1];
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 10;
    XDriver::VirtualDisplay display;
    XDriver::RuntimeDirectory runtimeDir;
    clientEnvironment = {display.Name(), runtimeDir.Path(), BENCH_FONTCONFIG};
    XDriver::XClient x(display.Name());
    x.ParkPointer();

    std::vector<double> pestrolStart, directStart, bareStart;
    for (int i = 0; i < repeats * 3; ++i) {
        for (auto [name, times] : {std::pair {"Pestrol", &pestrolStart}, {"direct_qt_window", &directStart}, {"bare_qt_window", &bareStart}}) {
            const Shown shown = startShown(x, {program(name)});
            times->push_back(shown.startupMs);
            closeWindow(x, shown);
        }
    }

    std::vector<double> pestrolRss, directRss, bareRss;
    for (int i = 0; i < 3; ++i) {
        pestrolRss.push_back(peakResidentMegabytes(x, program("Pestrol")));
        directRss.push_back(peakResidentMegabytes(x, program("direct_qt_window")));
        bareRss.push_back(peakResidentMegabytes(x, program("bare_qt_window")));
    }

    const Runs runs = drawRuns(x, repeats);

    std::vector<double> layerFill, rawFill;
    for (int i = 0; i < 3; ++i) {
        layerFill.push_back(printedNumber(program("layer_fill")));
        rawFill.push_back(printedNumber(program("raw_x11_fill")));
    }

    const double pestrolIdle = idleCpuMilliseconds(x, program("Pestrol"));
    const double directIdle = idleCpuMilliseconds(x, program("direct_qt_window"));

    std::printf("| figure | Pestrol | baseline | ratio | target |\n|---|---|---|---|---|\n");
    row("start-up to first ping answered, over the direct Qt window", median(pestrolStart), median(directStart), "ms", "<= 1.05");
    row("start-up, the bare Qt window over the direct Qt window", median(bareStart), median(directStart), "ms", "(floor)");
    row("peak resident memory, over the direct Qt window", median(pestrolRss), median(directRss), "MB", "<= 1.05");
    row("peak resident memory, the bare Qt window over the direct one", median(bareRss), median(directRss), "MB", "(floor)");
    row("draw run, click dispatched to handler returned, over 5.12 s", runs.wallMs, 5120.0, "ms", "<= 1.005");
    row("one fill on screen, over the raw X11 fill", median(layerFill), median(rawFill), "ms", "<= 2");
    std::printf("| CPU time during a run, over its wall time | %.4f | | %.4f | <= 0.02 |\n", runs.cpuRatio, runs.cpuRatio);
    std::printf("| CPU time over 10 s idle after start-up | %.3f ms | %.3f ms (direct Qt) | | <= 5 ms |\n", pestrolIdle, directIdle);
    return 0;
}
