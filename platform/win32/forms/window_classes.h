#pragma once

namespace Forms {

// The layer's own window classes, registered on first use.
const wchar_t* FormClass();

// Where a form window keeps, in its own bytes, the dpi it was last laid out at (0 before
// its first layout). Each fill reads it, and a window's own bytes cost no request to
// Wine's server, as a window property does.
constexpr int FormLayoutDpiOffset = 0;

const wchar_t* PictureBoxClass();

} // namespace Forms
