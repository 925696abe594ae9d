#pragma once

#include <cerrno>
#include <ctime>

// The baselines' pause: 20 ms on the monotonic clock from the call, slept on through
// signals to the same end, as Kernel::Sleep pauses.
inline void Pause20ms()
{
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    end.tv_nsec += 20'000'000;
    if (end.tv_nsec >= 1'000'000'000) {
        end.tv_sec += 1;
        end.tv_nsec -= 1'000'000'000;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) == EINTR) {
    }
}
