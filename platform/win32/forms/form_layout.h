#pragma once

#include "drawing/size.h"

#include <windows.h>

namespace Forms {

class Control;

// Places the form's children for the monitor at the given dpi, each from where
// its layout puts it (NativeControl::layoutBounds), as Form's header says, and gives them the
// dialog font at that dpi. Returns the size of the client area at that dpi. The form is
// laid out so when it is first shown, at the screen's dpi, and again on each change of dpi.
Drawing::Size LayOutAtDpi(Control& form, int dpi, HMONITOR monitor);

// The frame around an empty client area of the window at dpi.
SIZE FrameAt(HWND window, int dpi);

// The dpi of the monitor the window is on (Windows 10 and later, Wine), or else the screen's.
int DpiOfWindow(HWND window);

// The dpi that the form was last laid out at; 0 before its first layout, or for a window
// that is not a form.
int LaidOutDpi(HWND form);

// The dpi that the form holding window was last laid out at; the screen's before that.
int LayoutDpiOf(HWND window);

} // namespace Forms
