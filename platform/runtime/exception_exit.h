#pragma once

#include <string_view>

namespace Runtime {

// For a catch block around code of the program's that the runtime or the toolkit calls:
// an exception must not leave into the toolkit, nor end the process with an abort, and the
// program cannot go on from it. Says "Pestrol: <where> threw <the exception>" where the
// user sees it (one line on standard error; a message box where programs have no console)
// and ends the process with status 1.
[[noreturn]] void EndOnException(std::string_view where) noexcept;

} // namespace Runtime
