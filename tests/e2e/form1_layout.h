#pragma once

// Where Pestrol's window puts its controls in the client area with the tests' 5 x 13 font,
// the cell its layout is given for.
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

} // namespace Form1Layout
