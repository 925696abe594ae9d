#include "platform/kernel/sleep.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace Kernel {
namespace {

// Linux may wake a sleeping thread up to its timer slack late (50 µs by default), which
// adds up over many short pauses; ask for wake-ups as punctual as the system can give.
void tightenTimerSlack()
{
    thread_local const bool tightened = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)tightened;
}

} // namespace

void Sleep(unsigned milliseconds)
{
    tightenTimerSlack();
    timespec deadline {};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000L;
    if (deadline.tv_nsec >= 1'000'000'000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1'000'000'000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

} // namespace Kernel
