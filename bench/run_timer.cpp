// Times draw runs of a program already shown on an X display: clicks the button, and
// takes a ping answered with the click (the toolkit answers it just before dispatching
// the click) as the start and the answer to a second ping as the handler's return.

#include "x_client.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace std::chrono;

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s DISPLAY PID TITLE X Y RUNS\n", argv[0]);
        return 2;
    }
    XDriver::XClient x(argv[1]);
    const XDriver::Window window = x.WaitForWindow(std::atol(argv[2]), argv[3], seconds(20));
    if (!window || !x.Ping(window, seconds(20)))
        return 1;
    std::this_thread::sleep_for(milliseconds(300));
    const int runs = std::atoi(argv[6]);
    for (int run = 0; run < runs; ++run) {
        x.ClickAt(window, std::atoi(argv[4]), std::atoi(argv[5]));
        const long stamp = 1000 + run * 2;
        x.PostPing(window, stamp);
        if (!x.AwaitPong(stamp, seconds(30)))
            return 1;
        const auto dispatched = steady_clock::now();
        x.PostPing(window, stamp + 1);
        if (!x.AwaitPong(stamp + 1, seconds(30)))
            return 1;
        const auto returned = steady_clock::now();
        std::printf("%.3f\n", duration<double, std::milli>(returned - dispatched).count());
        std::fflush(stdout);
        std::this_thread::sleep_for(milliseconds(200));
    }
    return 0;
}
