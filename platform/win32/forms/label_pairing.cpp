/*
 * Names each text box after a label that shares its row and ends at or before its left edge.
 */
#include "forms/label_pairing.h"

#include "forms/accessible_name.h"
#include "forms/label.h"
#include "forms/native_control.h"
#include "forms/text_box.h"

namespace Forms {
namespace {

bool onSameRow(const RECT& a, const RECT& b)
{
    // Edges that only touch do not count: rows 456 to 480 and 480 to 500 are apart.
    return a.top < b.bottom && b.top < a.bottom;
}

const Control* labelBeside(const Control& field, Control& form)
{
    const RECT& place = field.Native()->bounds;
    for (const auto& child : form.Controls()) {
        const RECT& label = child->Native()->bounds;
        // The first match in Controls() order wins, even if another label is nearer.
        if (dynamic_cast<const Label*>(child.get()) && onSameRow(label, place) && label.right <= place.left)
            return child.get();
    }
    return nullptr;
}

} // namespace

void PairFieldsWithLabels(Control& form)
{
    for (const auto& child : form.Controls()) {
        if (!dynamic_cast<const TextBox*>(child.get()))
            continue;
        if (const Control* label = labelBeside(*child, form))
            NameAfterLabel(child->Native()->Handle(), label->Native()->Handle());
    }
}

} // namespace Forms
