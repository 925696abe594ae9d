#pragma once

// Runtime::ModuleHandle and the platform's calling convention of entry functions, WINAPI.
#include "runtime/entry_convention.h"

namespace Runtime {

// The show state a starter asks for when it has no wish of its own.
inline constexpr int ShowDefault = 10;

} // namespace Runtime

// The program's entry function: the value it returns is the process's exit status. Its
// name is not mangled, so that a runtime written in C can call it.
extern "C" int WINAPI WinMain(Runtime::ModuleHandle hInstance, Runtime::ModuleHandle hPrevInstance, char* lpCmdLine, int nCmdShow);
