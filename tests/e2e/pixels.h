#pragma once

#include "screen_pixels.h"

#include <QRect>
#include <QString>

namespace E2E {

QRect BoundingBoxOfOthers(const Drivers::Pixels& pixels, const Drivers::Rgb& background);
int CountOf(const Drivers::Pixels& pixels, const Drivers::Rgb& colour);
// From the leftmost to the rightmost pixel whose red, green and blue add up to less than
// darkBelow, in pixels; 0 where there is none. Text drawn on a light ground measures so.
int WidthOfDark(const Drivers::Pixels& pixels, int darkBelow);
bool Near(const Drivers::Rgb& a, const Drivers::Rgb& b, int tolerance);
// "(red, green, blue)", for messages.
QString Describe(const Drivers::Rgb& colour);

} // namespace E2E
