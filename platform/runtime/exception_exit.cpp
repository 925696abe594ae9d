/*
 * Ends the process with a line naming the exception being handled, so it has to be called from a
 * catch block.
 */
#include "runtime/exception_exit.h"

#include "runtime/exception_description.h"
#include "runtime/failure_exit.h"

#include <string>

namespace Runtime {

void EndOnException(std::string_view where) noexcept
{
    std::string problem;
    try {
        problem = std::string(where) + " threw " + DescribeCurrentException();
    } catch (...) {
        // Building the description can itself throw, and an exception leaving this noexcept
        // function would terminate before any line is printed.
        problem = std::string(where) + " threw an exception";
    }
    EndOnFailure(problem);
}

} // namespace Runtime
