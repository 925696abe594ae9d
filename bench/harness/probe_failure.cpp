/*
 * Turns a waitpid status into a phrase that completes a failure message, such as "exited with
 * status 3".
 */
#include "probe_failure.h"

#include <cstring>
#include <sys/wait.h>

namespace Bench {

std::string DescribeExit(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
    return "stopped";
}

} // namespace Bench
