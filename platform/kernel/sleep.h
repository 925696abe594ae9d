#pragma once

namespace Kernel {

// Blocks the calling thread for at least the given number of milliseconds, counted on
// the monotonic clock from the call, and wakes it as soon after that as the system
// allows. Each pause stands alone: its length does not depend on earlier ones.
//
// A signal handled during the pause does not shorten it: the thread sleeps on until the
// same end. To wake punctually the pause asks the system for its finest timing for its own
// length only (on Linux the thread's timer slack, on Windows the timer period) and puts
// it back before it returns.
void Sleep(unsigned milliseconds);

} // namespace Kernel
