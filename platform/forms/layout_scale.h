#pragma once

#include "drawing/point.h"
#include "drawing/size.h"

#include <algorithm>
#include <cmath>

namespace Forms {

// How far a layout given for one character cell is stretched along each axis. Each
// position and length is scaled on its own and rounded to whole pixels.
struct LayoutScale {
    double x = 1;
    double y = 1;

    // From the layout's cell to the one the window's font measures, each axis by the ratio
    // of the two cells, times a factor that both axes share.
    static LayoutScale BetweenCells(Drawing::Size layoutCell, Drawing::Size fontCell, double factor = 1)
    {
        return {factor * fontCell.Width / layoutCell.Width, factor * fontCell.Height / layoutCell.Height};
    }

    int ScaledX(int length) const { return static_cast<int>(std::lround(length * x)); }
    int ScaledY(int length) const { return static_cast<int>(std::lround(length * y)); }
    Drawing::Point Scaled(Drawing::Point point) const { return {ScaledX(point.X), ScaledY(point.Y)}; }
    Drawing::Size Scaled(Drawing::Size size) const { return {ScaledX(size.Width), ScaledY(size.Height)}; }

    // This scale, shrunk evenly on both axes as far as the layout needs to fit into the
    // available size, but never shrinking an axis below the layout's own size.
    LayoutScale FittedInto(Drawing::Size layout, Drawing::Size available) const
    {
        const double shrink = std::min({1.0, available.Width / (layout.Width * x), available.Height / (layout.Height * y)});
        return {std::max(std::min(x, 1.0), x * shrink), std::max(std::min(y, 1.0), y * shrink)};
    }
};

} // namespace Forms
