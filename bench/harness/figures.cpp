/*
 * Small helpers for the bench that report progress, repeat a measurement and rescale counts.
 */
#include "figures.h"

#include <cstdio>

namespace Bench {

void Progress(const std::string& what)
{
    std::fprintf(stderr, "bench: %s\n", what.c_str());
}

std::vector<double> Repeated(int times, const std::function<double()>& measure)
{
    std::vector<double> values;
    for (int i = 0; i < times; ++i)
        values.push_back(measure());
    return values;
}

// Works on its own copy of the counts: 2500000 becomes 2.5.
std::vector<double> InMillions(std::vector<double> counts)
{
    for (double& count : counts)
        count /= 1e6;
    return counts;
}

} // namespace Bench
