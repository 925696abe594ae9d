/*
 * Turns the plain-number boxes into Qt types at compile time, so that tests using Qt share one
 * source of coordinates with programs built without it.
 */
#pragma once

#include "../tools/drivers/form1/form1_boxes.h"

#include <QRect>
#include <QSize>

// Form1's boxes (form1_boxes.h) as Qt's rectangles.
namespace Form1Layout {

// QRect's right() and bottom() are the last pixels inside: a box at x 24 with width 216 has
// right() 239, not 240. Loops over a rectangle must therefore include both ends.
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
// Only the size is kept, since the client area is the origin of the other boxes.
inline constexpr QSize ClientSize = AsRect(Form1Boxes::Client).size();
inline constexpr QRect AboveTheControls = AsRect(Form1Boxes::AboveTheControls);
inline constexpr QRect FirstRectangle = AsRect(Form1Boxes::First);
inline constexpr QRect SecondRectangle = AsRect(Form1Boxes::Second);
inline constexpr QRect FirstInPicture = AsRect(Form1Boxes::FirstInPicture);
inline constexpr QRect SecondInPicture = AsRect(Form1Boxes::SecondInPicture);

} // namespace Form1Layout
