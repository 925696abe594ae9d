#include "kernel/sleep.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace Kernel {
namespace {

// Linux lets a sleeping thread wake up to its timer slack late (50 µs by default); one
// nanosecond is as punctual as it gets.
class PunctualWakeUps {
public:
    PunctualWakeUps() : slack_(prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL))
    {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    }
    ~PunctualWakeUps()
    {
        if (slack_ > 0)
            prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack_), 0UL, 0UL, 0UL);
    }
    PunctualWakeUps(const PunctualWakeUps&) = delete;
    PunctualWakeUps& operator=(const PunctualWakeUps&) = delete;

private:
    int slack_;
};

timespec later(timespec start, unsigned milliseconds)
{
    start.tv_sec += milliseconds / 1000;
    start.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000;
    if (start.tv_nsec >= 1'000'000'000) {
        start.tv_sec += 1;
        start.tv_nsec -= 1'000'000'000;
    }
    return start;
}

} // namespace

void Sleep(unsigned milliseconds)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const timespec end = later(now, milliseconds);
    const PunctualWakeUps punctual;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) == EINTR) {
    }
}

} // namespace Kernel
