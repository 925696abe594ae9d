#include "runtime/exception_exit.h"

#include "runtime/exception_description.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Runtime {

void EndOnException(std::string_view where) noexcept
{
    const std::string line = ExceptionLine(where);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // The program's state is unknown after the throw: leave without tearing it down.
    std::_Exit(1);
}

} // namespace Runtime
