/*
 * Reads a command's output to its end before waiting for its exit, since a child that fills an
 * unread pipe would block and never exit.
 */
#include "output_of.h"

#include <sys/wait.h>
#include <utility>

namespace Launcher {

std::optional<std::string> OutputOf(Options options, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    options.output = Stream::Piped();
    Process process(std::move(options));
    std::optional<std::string> output = process.Output().ReadToEnd(timeout);
    if (!output)
        return std::nullopt;
    // Reading and waiting share one deadline; with nothing left, Wait still checks once.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const std::optional<int> status = process.Wait(left);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        return std::nullopt;
    return output;
}

} // namespace Launcher
