#pragma once

#include "drawing/size.h"

#include <windows.h>

namespace Forms {

// The font of every window of the layer at the screen's dpi: the system's message font,
// the one its own dialogs and message boxes use today (Segoe UI 9 pt on current Windows),
// which follows the user's settings, rather than the 8-point MS Sans Serif that the
// window's 5 x 13 layout cell comes from.
HFONT DialogFont();

// The same font at another dpi, for a window on a monitor of that dpi; made once a dpi.
HFONT DialogFontAt(int dpi);

// The base character cell of the dialog font as it is at 96 dpi: the mean advance of the 52
// Latin letters and the line height, in whole pixels, at least one each, as the layout's
// cell is measured. A layout scales by it, and then by the screen's dpi, as it scales on
// Linux by the font and then by the scale factor.
Drawing::Size DialogFontCellAt96Dpi();

// The screen's dots per inch, 96 at 100 %.
int ScreenDpi();

} // namespace Forms
