/*
 * Measures and compares screenshot pixels for the tests: bounds, dark width, counts and closeness
 * of colours.
 */
#include "pixels.h"

#include <algorithm>
#include <cstdlib>

namespace E2E {

QRect BoundingBoxOfOthers(const Drivers::Pixels& pixels, const Drivers::Rgb& background)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel; it stays null if
    // everything is background.
    QRect box;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (!(pixels.At(x, y) == background))
                box |= QRect(x, y, 1, 1);
    return box;
}

int WidthOfDark(const Drivers::Pixels& pixels, int darkBelow)
{
    // Crossed at the start, so that right stays below left when no pixel is dark.
    int left = pixels.width, right = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const Drivers::Rgb& rgb = pixels.At(x, y);
            if (rgb.red + rgb.green + rgb.blue < darkBelow) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // Both ends count: dark pixels at x 3 and 7 give 5.
    return right < left ? 0 : right - left + 1;
}

int CountOf(const Drivers::Pixels& pixels, const Drivers::Rgb& colour)
{
    return static_cast<int>(std::count(pixels.rgb.begin(), pixels.rgb.end(), colour));
}

bool Near(const Drivers::Rgb& a, const Drivers::Rgb& b, int tolerance)
{
    // The tolerance holds for each channel apart: at 1, (71, 179, 1) is near (70, 180, 0).
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance && std::abs(a.blue - b.blue) <= tolerance;
}

QString Describe(const Drivers::Rgb& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue);
}

} // namespace E2E
