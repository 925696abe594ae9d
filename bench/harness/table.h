#pragma once

#include <string>
#include <vector>

namespace Bench {

// One row of a table of figures, as printed.
struct Row {
    std::string figure;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string target;
};

// Pestrol's measurements beside its baseline's, each as its smallest, median and largest,
// and the ratio of the medians.
Row Compared(std::string figure, const std::vector<double>& ours, const std::vector<double>& baseline, const std::string& unit,
             std::string target, int decimals = 3);

// A Markdown table whose first column is headed by figureHeading.
void PrintTable(const std::string& figureHeading, const std::vector<Row>& rows);

} // namespace Bench
