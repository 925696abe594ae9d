#include "kernel/sleep.h"

#include <sys/prctl.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace Kernel {
namespace {

using std::chrono::nanoseconds;

// Linux may wake a sleeping thread up to its timer slack late (50 µs by default); ask
// for wake-ups as punctual as the system can give.
void tightenTimerSlack()
{
    thread_local const bool tightened = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)tightened;
}

nanoseconds monotonicNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

void sleepUntil(nanoseconds end)
{
    const timespec deadline {static_cast<time_t>(end.count() / 1'000'000'000), static_cast<long>(end.count() % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

} // namespace

void Sleep(unsigned milliseconds)
{
    thread_local nanoseconds previousEnd {};
    tightenTimerSlack();

    const nanoseconds pause = std::chrono::milliseconds(milliseconds);
    const nanoseconds now = monotonicNow();
    // Still within a pause's length of the previous end: end on the beat.
    const nanoseconds onTheBeat = previousEnd + pause;
    const nanoseconds end = onTheBeat > now ? onTheBeat : now + pause;
    previousEnd = end;
    sleepUntil(end);
}

} // namespace Kernel
