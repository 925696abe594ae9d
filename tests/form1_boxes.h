#pragma once

// Where Pestrol's window puts its controls (see form1_layout.h), in plain numbers, for the
// test programs that are built without Qt as well: those of the Windows build.
namespace Form1Boxes {

// A rectangle by its top-left corner and its size.
struct Box {
    int x, y, width, height;

    // This box placed inside holder, from holder's top-left corner.
    constexpr Box In(const Box& holder) const { return {holder.x + x, holder.y + y, width, height}; }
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
inline constexpr Box Client {0, 0, 712, 558};

} // namespace Form1Boxes
