#pragma once

#include "drawing/size.h"

class QFont;

namespace Forms {

// The base character cell of a font: the mean advance of the 52 Latin letters and the
// line height, each rounded to whole pixels, and at least one. Window layouts are given
// for one such cell and scaled to the cell of the font the window really has.
Drawing::Size FontCell(const QFont& font);

} // namespace Forms
