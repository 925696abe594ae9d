/*
 * Holds a colour as four bytes, alpha first, without setters for single components. The
 * constructor is private, so other code gets its colours from the range-checked FromArgb functions
 * or the constant Red.
 */
#pragma once

#include <cstdint>

namespace Drawing {

// Alpha 255 is opaque, 0 fully transparent. Components outside 0 to 255 are refused
// with std::invalid_argument.
class Color {
public:
    // Only declared here, because Color is incomplete inside its own body; the constexpr value
    // follows the class.
    static const Color Red;

    static Color FromArgb(int red, int green, int blue);
    static Color FromArgb(int alpha, int red, int green, int blue);

    constexpr std::uint8_t A() const { return alpha_; }
    constexpr std::uint8_t R() const { return red_; }
    constexpr std::uint8_t G() const { return green_; }
    constexpr std::uint8_t B() const { return blue_; }

    friend constexpr bool operator==(Color, Color) = default;

private:
    constexpr Color(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : alpha_(alpha), red_(red), green_(green), blue_(blue)
    {
    }

    std::uint8_t alpha_;
    std::uint8_t red_;
    std::uint8_t green_;
    std::uint8_t blue_;
};

inline constexpr Color Color::Red {255, 255, 0, 0};

} // namespace Drawing
