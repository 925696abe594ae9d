#pragma once

namespace Kernel {

// Suspends the calling thread for the given number of milliseconds.
void Sleep(unsigned milliseconds);

} // namespace Kernel
