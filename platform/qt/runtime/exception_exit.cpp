#include "runtime/exception_exit.h"

#include "runtime/exception_description.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Runtime {

void EndOnException(std::string_view where) noexcept
{
    std::string line;
    try {
        line = "Pestrol: " + std::string(where) + " threw " + DescribeCurrentException() + "\n";
    } catch (...) {
        line = "Pestrol: " + std::string(where) + " threw an exception\n";
    }
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The program's state is unknown after the throw: leave without tearing it down.
    std::_Exit(1);
}

} // namespace Runtime
