#pragma once

#include "form1_boxes.h"

// The rectangles of a run, in the window's client area: the picture box holds them.
namespace RunRectangles {

inline constexpr Form1Boxes::Box First = Form1Boxes::Box {50, 50, 100, 50}.In(Form1Boxes::PictureBox);
inline constexpr Form1Boxes::Box Second = Form1Boxes::Box {75, 75, 100, 50}.In(Form1Boxes::PictureBox);

} // namespace RunRectangles
