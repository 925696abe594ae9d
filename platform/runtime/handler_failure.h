#pragma once

#include <string_view>

namespace Runtime {

// For a catch block around a handler that the toolkit calls: an exception must not leave
// into the toolkit, and the program cannot go on from it. Prints one line on standard
// error naming the handler and the exception, and ends the process with status 1.
[[noreturn]] void EndOnHandlerException(std::string_view handler) noexcept;

} // namespace Runtime
