#pragma once

#include <QPoint>

#include <cmath>

// The middle of "kresli2" in Pestrol's window of the given client size. The window lays
// its controls out for 712 x 558 and scales them per axis with its font; there the button
// spans 480 to 672 across and 464 to 496 down.
inline QPoint Kresli2Middle(int clientWidth, int clientHeight)
{
    return {static_cast<int>(std::lround(576.0 * clientWidth / 712)), static_cast<int>(std::lround(480.0 * clientHeight / 558))};
}
