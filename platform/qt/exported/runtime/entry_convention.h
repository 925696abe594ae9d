#pragma once

namespace Runtime {

using ModuleHandle = void*;

} // namespace Runtime

// Linux has one calling convention: the runtime's main calls WinMain once the window
// toolkit is up, on the main thread.
#define WINAPI
