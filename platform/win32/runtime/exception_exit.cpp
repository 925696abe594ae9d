#include "runtime/exception_exit.h"

#include "runtime/exception_description.h"
#include "runtime/wide_text.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace Runtime {

void EndOnException(std::string_view where) noexcept
{
    const std::string message = ExceptionLine(where);
    // A program of the windows subsystem has no console to print on.
    MessageBoxW(nullptr, Wide(message).c_str(), L"Pestrol " PESTROL_VERSION_WIDE, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    // The program's state is unknown after the throw: leave without tearing it down.
    std::_Exit(1);
}

} // namespace Runtime
