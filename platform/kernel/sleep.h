#pragma once

namespace Kernel {

// Suspends the calling thread for the given number of milliseconds.
//
// Pauses asked for one after another, with a little work between them, keep a steady
// beat: a pause asked for less than its own length after the previous one ended ends
// that length after the previous end. Neither the work between pauses nor the system's
// lateness in waking the thread then adds up over a run of them.
void Sleep(unsigned milliseconds);

} // namespace Kernel
