#pragma once

#include "form1_boxes.h"

#include <QRect>
#include <QSize>

// Where Pestrol's window puts its controls in the client area with the tests' 5 x 13 font,
// the cell its layout is given for.
namespace Form1Layout {

constexpr QRect AsRect(const Form1Boxes::Box& box)
{
    return {box.x, box.y, box.width, box.height};
}

inline constexpr QRect PictureBox = AsRect(Form1Boxes::PictureBox);
inline constexpr QRect Button1 = AsRect(Form1Boxes::Button1);
inline constexpr QRect Button2 = AsRect(Form1Boxes::Button2);
inline constexpr QRect Label1 = AsRect(Form1Boxes::Label1);
inline constexpr QRect Label2 = AsRect(Form1Boxes::Label2);
inline constexpr QRect Label3 = AsRect(Form1Boxes::Label3);
inline constexpr QRect TextR = AsRect(Form1Boxes::TextR);
inline constexpr QRect TextG = AsRect(Form1Boxes::TextG);
inline constexpr QRect TextB = AsRect(Form1Boxes::TextB);
inline constexpr QSize ClientSize = AsRect(Form1Boxes::Client).size();

} // namespace Form1Layout
