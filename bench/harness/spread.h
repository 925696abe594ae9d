#pragma once

#include <vector>

namespace Bench {

// The smallest, the median and the largest of repeated measurements.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> values);

} // namespace Bench
