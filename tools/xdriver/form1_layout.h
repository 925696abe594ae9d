#pragma once

#include <cmath>

// Where Form1's layout puts its controls in the client area, for the 5 x 13 base cell it
// is given in. With a font of another cell, the window scales it per axis.
namespace Form1Layout {

struct Box {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr Box PictureBox {16, 16, 672, 424};
inline constexpr Box Button1 {24, 472, 216, 32};
inline constexpr Box Button2 {480, 464, 192, 32};
inline constexpr Box Label1 {312, 456, 24, 24};
inline constexpr Box Label2 {312, 488, 24, 24};
inline constexpr Box Label3 {312, 528, 24, 24};
inline constexpr Box TextR {352, 456, 88, 20};
inline constexpr Box TextG {352, 488, 88, 20};
inline constexpr Box TextB {352, 528, 88, 20};
inline constexpr int ClientWidth = 712;
inline constexpr int ClientHeight = 558;

// Where a box lies in a client area of the given size, the layout scaled to fill it.
inline Box ScaledTo(const Box& box, int clientWidth, int clientHeight)
{
    const double xRatio = double(clientWidth) / ClientWidth;
    const double yRatio = double(clientHeight) / ClientHeight;
    auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    return {round(box.x * xRatio), round(box.y * yRatio), round(box.width * xRatio), round(box.height * yRatio)};
}

} // namespace Form1Layout
