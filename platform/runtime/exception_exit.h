#pragma once

#include <string_view>

namespace Runtime {

// For a catch block around code of the program's that the runtime or the toolkit calls:
// an exception must not leave into the toolkit, nor end the process with an abort, and the
// program cannot go on from it. Ends the process through EndOnFailure (failure_exit.h),
// saying "Pestrol: <where> threw <the exception>".
[[noreturn]] void EndOnException(std::string_view where) noexcept;

} // namespace Runtime
