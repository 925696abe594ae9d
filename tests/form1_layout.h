#pragma once

#include <QRect>
#include <QSize>

// Where Pestrol's window puts its controls in the client area with the tests' 5 x 13 font,
// the cell its layout is given for.
namespace Form1Layout {

inline constexpr QRect PictureBox {16, 16, 672, 424};
inline constexpr QRect Button1 {24, 472, 216, 32};
inline constexpr QRect Button2 {480, 464, 192, 32};
inline constexpr QRect Label1 {312, 456, 24, 24};
inline constexpr QRect Label2 {312, 488, 24, 24};
inline constexpr QRect Label3 {312, 528, 24, 24};
inline constexpr QRect TextR {352, 456, 88, 20};
inline constexpr QRect TextG {352, 488, 88, 20};
inline constexpr QRect TextB {352, 528, 88, 20};
inline constexpr QSize ClientSize {712, 558};

} // namespace Form1Layout
