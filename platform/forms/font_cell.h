#pragma once

#include "drawing/size.h"

#include <string_view>

namespace Forms {

// The letters a font's base character cell is measured on: the 52 Latin letters.
inline constexpr std::string_view CellLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The base character cell of a font, from the advance of CellLetters written in it and its
// line height, as the platform measures them: the mean advance of a letter and the line
// height, each rounded to whole pixels, and at least one. Window layouts are given for
// one such cell and scaled to the cell of the font the window really has.
Drawing::Size FontCell(double lettersAdvance, double lineHeight);

} // namespace Forms
