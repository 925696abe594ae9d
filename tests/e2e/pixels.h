#pragma once

#include "x_client.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace E2E {

// What read gives once two reads 30 ms apart agree; nothing when they still differ after a
// hundred reads, 3 s and more. A shown window settles at the first or second, in at most
// 0.7 s under ASan with four tests on two cores.
std::optional<Drivers::Pixels> SettledPixels(const std::function<Drivers::Pixels()>& read);
QRect BoundingBoxOfOthers(const Drivers::Pixels& pixels, const Drivers::Rgb& background);
int CountOf(const Drivers::Pixels& pixels, const Drivers::Rgb& colour);
// From the leftmost to the rightmost pixel whose red, green and blue add up to less than
// darkBelow, in pixels; 0 where there is none. Text drawn on a light ground measures so.
int WidthOfDark(const Drivers::Pixels& pixels, int darkBelow);
bool Near(const Drivers::Rgb& a, const Drivers::Rgb& b, int tolerance);
// "(red, green, blue)", for messages.
QString Describe(const Drivers::Rgb& colour);

} // namespace E2E
