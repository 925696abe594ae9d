/*
 * Builds colours from int components, each checked before it is narrowed to a byte; the
 * three-component form is the opaque case of the other.
 */
#include "drawing/color.h"

#include <stdexcept>
#include <string>

namespace Drawing {
namespace {

std::uint8_t component(int value, const char* name)
{
    // Tested while still an int: cast first, 256 would wrap to 0 and pass unnoticed.
    if (value < 0 || value > 255)
        throw std::invalid_argument(std::string(name) + " must lie in 0 to 255, not " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

} // namespace

Color Color::FromArgb(int red, int green, int blue)
{
    return FromArgb(255, red, green, blue);
}

Color Color::FromArgb(int alpha, int red, int green, int blue)
{
    return Color(component(alpha, "alpha"), component(red, "red"), component(green, "green"), component(blue, "blue"));
}

} // namespace Drawing
