#pragma once

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace Forms {

// How far a layout given for one character cell is stretched along each axis. Each
// position and length is scaled on its own and rounded to whole pixels.
struct LayoutScale {
    double x = 1;
    double y = 1;

    int ScaledX(int length) const { return static_cast<int>(std::lround(length * x)); }
    int ScaledY(int length) const { return static_cast<int>(std::lround(length * y)); }
    QSize Scaled(QSize size) const { return {ScaledX(size.width()), ScaledY(size.height())}; }
    QRect Scaled(const QRect& rect) const
    {
        return {ScaledX(rect.x()), ScaledY(rect.y()), ScaledX(rect.width()), ScaledY(rect.height())};
    }

    // This scale, shrunk evenly on both axes as far as the layout needs to fit into the
    // available size, but never shrinking an axis below the layout's own size.
    LayoutScale FittedInto(QSize layout, QSize available) const
    {
        const double shrink = std::min({1.0, available.width() / (layout.width() * x), available.height() / (layout.height() * y)});
        return {std::max(std::min(x, 1.0), x * shrink), std::max(std::min(y, 1.0), y * shrink)};
    }
};

} // namespace Forms
