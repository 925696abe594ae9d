/*
 * Reduces repeated measurements to their extremes and median, sorting its own copy.
 */
#include "spread.h"

#include <algorithm>
#include <stdexcept>

namespace Bench {

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        throw std::logic_error("no measurements");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // 4, 1, 3, 2 sort to 1, 2, 3, 4, giving 2.5.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

} // namespace Bench
