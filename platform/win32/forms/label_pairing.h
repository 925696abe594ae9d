#pragma once

namespace Forms {

class Control;

// Gives each text field of the form the label on its row, to its left, as its name for
// screen readers, as the layer does on Linux.
void PairFieldsWithLabels(Control& form);

} // namespace Forms
