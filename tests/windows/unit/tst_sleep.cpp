#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "kernel/sleep.h"

#include <windows.h>

namespace {

double millisecondsOfSleep(unsigned milliseconds)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    Kernel::Sleep(milliseconds);
    QueryPerformanceCounter(&end);
    return double(end.QuadPart - start.QuadPart) * 1000 / double(frequency.QuadPart);
}

} // namespace

// The system's Sleep may return up to a timer tick early; the layer's pause never does.
TEST_CASE("a pause is never shorter than asked, on the performance counter")
{
    for (const unsigned milliseconds : {1u, 2u, 7u, 20u, 31u}) {
        for (int round = 0; round < 5; ++round) {
            CAPTURE(milliseconds);
            CHECK(millisecondsOfSleep(milliseconds) >= milliseconds);
        }
    }
}

TEST_CASE("a pause of no length returns at once")
{
    CHECK(millisecondsOfSleep(0) < 15);
}
