#pragma once

// Where Pestrol's window puts its controls in the client area with the tests' 5 x 13 font,
// the cell its layout is given for, and where a run paints: the one copy of these numbers
// for every test, tool and benchmark that must know where a control is. Form1 keeps its
// own, as the layout gives them, so that a wrong number here fails the tests rather than
// moving the window with them. Plain numbers, for the programs built without Qt as well:
// those of the Windows build. form1_layout.h gives them as Qt's rectangles.
namespace Form1Boxes {

// A rectangle by its top-left corner and its size.
struct Box {
    int x, y, width, height;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr int MiddleX() const { return x + width / 2; }
    constexpr int MiddleY() const { return y + height / 2; }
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
// Everything above the buttons and fields: the picture box and the margins around it.
inline constexpr Box AboveTheControls {0, 0, Client.width, 450};

// The rectangles of a run in the picture box's own pixels: the opaque red one, and the
// one over it.
inline constexpr Box FirstInPicture {50, 50, 100, 50};
inline constexpr Box SecondInPicture {75, 75, 100, 50};
// The same in the client area.
inline constexpr Box First = FirstInPicture.In(PictureBox);
inline constexpr Box Second = SecondInPicture.In(PictureBox);

} // namespace Form1Boxes
