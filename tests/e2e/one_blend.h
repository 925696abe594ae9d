#pragma once

#include "../../tools/drivers/form1/form1_boxes.h"

// What the program one_blend paints in its picture box on a click on "kresli2": an opaque
// red rectangle, then one green rectangle over the middle of it at the alpha it was given,
// and then it pauses, as Pestrol does after each fill.
namespace OneBlend {

inline constexpr Form1Boxes::Box RedRectangle {50, 50, 100, 50};
inline constexpr Form1Boxes::Box GreenRectangle {75, 60, 50, 30};
inline constexpr int PauseMs = 1500;

} // namespace OneBlend
