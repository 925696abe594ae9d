#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "kernel/sleep.h"

#include <windows.h>

namespace {

// Wine's Sleep never ends early, as Windows' may by up to a timer tick, so under Wine the
// layer's pause would last long enough even if it trusted the system's Sleep. Here the
// system's Sleep as the layer calls it, through its import's pointer, returns at once
// the first time after wakeAtOnce is set, as Windows' does when a tick falls just after the
// call: the linker takes this program's own pointer and leaves kernel32's import
// library's out.
using SleepFunction = void(WINAPI*)(DWORD);

bool wakeAtOnce = false;
int systemSleeps = 0;

void WINAPI systemSleep(DWORD milliseconds)
{
    static const auto kernel32Sleep
        = reinterpret_cast<SleepFunction>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32"), "Sleep")));
    ++systemSleeps;
    if (wakeAtOnce)
        wakeAtOnce = false;
    else
        kernel32Sleep(milliseconds);
}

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

// The pointer's name is the import's: on 32-bit x86 the C name with a leading underscore
// and, for a __stdcall function, the size of its arguments after an @.
#if defined(__i386__)
SleepFunction importedSleep __asm__("__imp__Sleep@4") = systemSleep;
#else
extern "C" {
SleepFunction __imp_Sleep = systemSleep;
}
#endif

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

TEST_CASE("a pause whose system sleep wakes early sleeps again until its end")
{
    for (const unsigned milliseconds : {1u, 2u, 7u, 20u, 31u}) {
        CAPTURE(milliseconds);
        systemSleeps = 0;
        wakeAtOnce = true;
        CHECK(millisecondsOfSleep(milliseconds) >= milliseconds);
        CHECK(systemSleeps > 1);
    }
}

TEST_CASE("a pause of no length returns at once")
{
    CHECK(millisecondsOfSleep(0) < 15);
}
