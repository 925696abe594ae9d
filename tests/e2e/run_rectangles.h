#pragma once

#include "form1_layout.h"

#include <QRect>

// The rectangles of a run, in the window's client area: the picture box lies at (16, 16).
namespace RunRectangles {

inline constexpr QRect First = QRect(50, 50, 100, 50).translated(Form1Layout::PictureBox.topLeft());
inline constexpr QRect Second = QRect(75, 75, 100, 50).translated(Form1Layout::PictureBox.topLeft());

} // namespace RunRectangles
