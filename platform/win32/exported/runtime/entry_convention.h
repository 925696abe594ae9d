#pragma once

// The handle type of <windows.h>, declared here so that the program need not include it.
struct HINSTANCE__;

namespace Runtime {

using ModuleHandle = HINSTANCE__*;

} // namespace Runtime

// The C runtime calls WinMain as the process's entry, with the Windows API's convention;
// on 32-bit x86 that is stdcall, on 64-bit the one convention there is.
#ifndef WINAPI
#define WINAPI __stdcall
#endif
