#include "runtime/failure_exit.h"

#include "runtime/wide_text.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace Runtime {

void EndOnFailure(std::string_view problem) noexcept
{
    const std::string line = "Pestrol: " + std::string(problem);
    // A program of the windows subsystem has no console to print on. Where not even a
    // message box can be shown (MessageBoxW gives 0 then, and Wine's -1), the standard
    // error it may have been started with is the one place left.
    if (MessageBoxW(nullptr, Wide(line).c_str(), L"Pestrol " PESTROL_VERSION_WIDE, MB_OK | MB_ICONERROR | MB_TASKMODAL) <= 0) {
        const std::string withEnd = line + "\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), withEnd.data(), static_cast<DWORD>(withEnd.size()), &written, nullptr);
    }
    std::_Exit(1);
}

} // namespace Runtime
