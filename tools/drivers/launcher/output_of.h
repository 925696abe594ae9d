#pragma once

#include "child_process.h"

#include <chrono>
#include <optional>
#include <string>

namespace Launcher {

// Runs a command to its end and gives what it wrote to standard output, once it has
// exited with status 0 by the deadline; none otherwise, and it is killed if it still runs.
std::optional<std::string> OutputOf(Options options, std::chrono::milliseconds timeout);

} // namespace Launcher
