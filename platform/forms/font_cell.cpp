/*
 * Turns measured lengths into a whole-pixel cell: 52 letters advancing 338 pixels average 6.5,
 * which rounds to 7.
 */
#include "forms/font_cell.h"

#include <algorithm>
#include <cmath>

namespace Forms {

Drawing::Size FontCell(double lettersAdvance, double lineHeight)
{
    const auto wholePixels = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
    return {wholePixels(lettersAdvance / static_cast<double>(CellLetters.size())), wholePixels(lineHeight)};
}

} // namespace Forms
