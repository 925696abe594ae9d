// An exception that leaves WinMain, which the C runtime calls, ends the process the way a
// throwing handler does (see exception_exit.h) rather than with an abort.
#include "runtime/exception_exit.h"

#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void endOnUncaughtException()
{
    if (std::current_exception())
        Runtime::EndOnException("WinMain");
    std::abort();
}

// Installed as the process starts, before the C runtime calls WinMain.
const struct EndOnUncaughtException {
    EndOnUncaughtException() { std::set_terminate(endOnUncaughtException); }
} installed;

} // namespace
