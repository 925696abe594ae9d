#pragma once

#include "drawing/point.h"
#include "drawing/size.h"

namespace Forms {

// A control's place in its parent's client area: the pixels from its location to its
// location plus its size, the right and bottom edges outside it.
struct ControlPlace {
    Drawing::Point location;
    Drawing::Size size;
};

// Whether the label is the one that names the text field for screen readers: the label on
// the field's row, to its left. The two share a row where their heights overlap by a pixel
// or more; the label is to the left where it ends at the field's left edge or before.
bool IsLabelOfField(const ControlPlace& label, const ControlPlace& field);

} // namespace Forms
