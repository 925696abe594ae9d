#pragma once

class QWidget;

namespace Forms {

// Gives each text field of the window the label on its row, to its left:
// screen readers then name the field by that label and relate the two both ways.
void PairFieldsWithLabels(QWidget& window);

} // namespace Forms
