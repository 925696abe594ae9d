#include "kernel/sleep.h"

#include <windows.h>
#include <timeapi.h>

namespace Kernel {
namespace {

// Windows wakes a sleeping thread only at the ticks of its timer, every 15.6 ms by
// default: Sleep(20) would last about 31 ms. A period of 1 ms, asked for just for the
// pause, wakes it within a millisecond of its end.
class FineTimerPeriod {
public:
    FineTimerPeriod() : granted_(timeBeginPeriod(1) == TIMERR_NOERROR) {}
    ~FineTimerPeriod()
    {
        if (granted_)
            timeEndPeriod(1);
    }
    FineTimerPeriod(const FineTimerPeriod&) = delete;
    FineTimerPeriod& operator=(const FineTimerPeriod&) = delete;

private:
    bool granted_;
};

long long ticksNow()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

} // namespace

void Sleep(unsigned milliseconds)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const long long perSecond = frequency.QuadPart;
    const long long end = ticksNow() + (static_cast<long long>(milliseconds) * perSecond + 999) / 1000;
    const FineTimerPeriod fine;
    // The system's Sleep may end up to a tick early; what is left is slept again.
    for (long long left = end - ticksNow(); left > 0; left = end - ticksNow())
        ::Sleep(static_cast<DWORD>((left * 1000 + perSecond - 1) / perSecond));
}

} // namespace Kernel
