/*
 * Compares edges: a label at Y 10 with height 20 ends at 30, so a field at Y 30 shares no row.
 */
#include "forms/label_row.h"

namespace Forms {

bool IsLabelOfField(const ControlPlace& label, const ControlPlace& field)
{
    const int labelBottom = label.location.Y + label.size.Height;
    const int fieldBottom = field.location.Y + field.size.Height;
    const bool onSameRow = label.location.Y < fieldBottom && field.location.Y < labelBottom;
    return onSameRow && label.location.X + label.size.Width <= field.location.X;
}

} // namespace Forms
