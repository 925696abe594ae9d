/*
 * Zero and above is an exit status, below zero a signal: -15 gives SIGTERM's description.
 */
#include "probe_failure.h"

#include <cstring>

namespace Bench {

std::string DescribeExit(int status)
{
    if (status >= 0)
        return "exited with status " + std::to_string(status);
    return std::string("was killed by signal ") + strsignal(-status);
}

} // namespace Bench
