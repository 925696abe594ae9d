#pragma once

namespace Kernel {

// Blocks the calling thread for at least the given number of milliseconds, counted on
// the monotonic clock from the call, and wakes it as soon after that as the system
// allows. Each pause stands alone: its length does not depend on earlier ones.
//
// A signal handled during the pause does not shorten it: the thread sleeps on until the
// same end. To wake punctually the thread's timer slack is lowered for the pause and put
// back before it returns, so that the thread's other timers keep their slack.
void Sleep(unsigned milliseconds);

} // namespace Kernel
