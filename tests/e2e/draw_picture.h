#pragma once

#include "pestrol_session.h"

#include <QRect>

namespace E2E {

inline constexpr XDriver::Rgb Red {255, 0, 0};
inline constexpr XDriver::Rgb Green {70, 180, 0};

// The rectangles of a run, in the window's client area: the picture box lies at (16, 16).
inline constexpr QRect FirstRectangle = QRect(50, 50, 100, 50).translated(PictureBox.topLeft());
inline constexpr QRect SecondRectangle = QRect(75, 75, 100, 50).translated(PictureBox.topLeft());
// Everything above the buttons and fields: the picture box and the margins around it.
inline constexpr QRect AboveTheControls(0, 0, ClientSize.width(), 450);

QRect Scaled(const QRect& rect, int factor);

// Checks every pixel of what was shown before a run against what is shown after it, both
// read at factor device pixels to the window's pixel. Fails the current test.
void CheckPicture(const XDriver::Pixels& before, const XDriver::Pixels& after, int factor = 1);

} // namespace E2E
