#pragma once

#include <string_view>

namespace Runtime {

// The one way out for a failure that the program cannot go on from: says
// "Pestrol: <problem>" where the user sees it (one line on standard error; a message box
// where programs have no console) and ends the process with status 1, without tearing
// down what is half set up or in a state that is not known.
[[noreturn]] void EndOnFailure(std::string_view problem) noexcept;

} // namespace Runtime
