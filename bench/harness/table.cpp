/*
 * Formats two sets of measurements as a table row and prints rows as Markdown. Compared reduces
 * each set through SpreadOf, which throws on an empty one, so both need at least one value.
 */
#include "table.h"

#include "spread.h"

#include <cstdio>

namespace Bench {
namespace {

// With two decimals and the unit M this gives "1.00 / 2.50 / 4.00 M"; text beyond 127 characters
// is cut.
std::string spread(const Spread& values, const std::string& unit, int decimals)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f / %.*f / %.*f %s", decimals, values.min, decimals, values.median, decimals, values.max,
                  unit.c_str());
    return text;
}

} // namespace

Row Compared(std::string figure, const std::vector<double>& ours, const std::vector<double>& baseline, const std::string& unit,
             std::string target, int decimals)
{
    const Spread a = SpreadOf(ours);
    const Spread b = SpreadOf(baseline);
    char ratio[32];
    // Medians of 102 and 100 give "1.0200": above 1, ours is the larger.
    std::snprintf(ratio, sizeof ratio, "%.4f", a.median / b.median);
    return {std::move(figure), spread(a, unit, decimals), spread(b, unit, decimals), ratio, std::move(target)};
}

void PrintTable(const std::string& figureHeading, const std::vector<Row>& rows)
{
    std::printf("| %s | Pestrol: min / median / max | baseline: min / median / max | ratio of medians | target |\n", figureHeading.c_str());
    std::printf("|---|---|---|---|---|\n");
    for (const Row& row : rows)
        std::printf("| %s | %s | %s | %s | %s |\n", row.figure.c_str(), row.ours.c_str(), row.baseline.c_str(), row.ratio.c_str(),
                    row.target.c_str());
}

} // namespace Bench
