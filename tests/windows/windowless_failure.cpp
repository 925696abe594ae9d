// A program on the layer that fails where no window can be shown: before WinMain throws,
// its thread moves to a desktop of its own on which it may make no windows, so that no
// message box can say the failure. The tests under Wine read what it says instead.
#include "runtime/entry.h"

#include <windows.h>

#include <stdexcept>

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* /*lpCmdLine*/, int /*nCmdShow*/)
{
    HDESK windowless = CreateDesktopW(L"pestrol-windowless", nullptr, nullptr, 0, DESKTOP_READOBJECTS, nullptr);
    if (!windowless || !SetThreadDesktop(windowless))
        return 2;
    throw std::runtime_error("no window can be shown");
}
