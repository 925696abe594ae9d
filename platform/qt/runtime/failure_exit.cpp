/*
 * Prints the problem on standard error and leaves with status 1, running no destructors or exit
 * handlers.
 */
#include "runtime/failure_exit.h"

#include <cstdio>
#include <cstdlib>

namespace Runtime {

void EndOnFailure(std::string_view problem) noexcept
{
    // The precision bounds the print, as a string_view need not end in a null character.
    std::fprintf(stderr, "Pestrol: %.*s\n", static_cast<int>(problem.size()), problem.data());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace Runtime
