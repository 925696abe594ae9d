#pragma once

#include <windows.h>

#include <oleacc.h>

// The table of the system's functions that the layer calls only where they can be had,
// each looked up once: every other function it calls is in the import table, which every
// Windows from 7 on fills.
namespace Runtime {

// user32's, of Windows 10 1607 and later and of Wine: a window at its monitor's dpi. Each
// is null where the running system lacks it.
struct User32Functions {
    BOOL(WINAPI* AdjustWindowRectExForDpi)(RECT* rect, DWORD style, BOOL menu, DWORD extendedStyle, UINT dpi) = nullptr;
    UINT(WINAPI* GetDpiForWindow)(HWND window) = nullptr;
    BOOL(WINAPI* SystemParametersInfoForDpi)(UINT action, UINT size, void* value, UINT change, UINT dpi) = nullptr;
};

// Looked up on the first call.
const User32Functions& OptionalUser32();

// oleacc's, which every Windows has, but which only a screen reader needs: the library is
// loaded on the first call, once a screen reader asks.
struct OleaccFunctions {
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) LresultFromObject = nullptr;
};

// Null where oleacc or one of its functions cannot be had.
const OleaccFunctions* Oleacc();

} // namespace Runtime
