#pragma once

namespace Runtime {

using ModuleHandle = void*;

// The show state a starter asks for when it has no wish of its own.
inline constexpr int ShowDefault = 10;

} // namespace Runtime

// The program's entry function; the runtime calls it on the main thread once the
// window toolkit is up, and the value it returns is the process's exit status.
int WinMain(Runtime::ModuleHandle hInstance, Runtime::ModuleHandle hPrevInstance, char* lpCmdLine, int nCmdShow);
