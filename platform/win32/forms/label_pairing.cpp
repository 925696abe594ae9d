/*
 * Tries each text box of the form against the form's labels by their current bounds, and passes
 * the window handles of a matching pair to NameAfterLabel.
 */
#include "forms/label_pairing.h"

#include "forms/accessible_name.h"
#include "forms/label.h"
#include "forms/label_row.h"
#include "forms/native_control.h"
#include "forms/text_box.h"

namespace Forms {
namespace {

ControlPlace placeOf(const Control& control)
{
    const RECT& place = control.Native()->bounds;
    return {{place.left, place.top}, {place.right - place.left, place.bottom - place.top}};
}

// The first match in the order of Controls() wins; null leaves the field without a name from here.
const Control* labelBeside(const Control& field, Control& form)
{
    for (const auto& child : form.Controls()) {
        if (dynamic_cast<const Label*>(child.get()) && IsLabelOfField(placeOf(*child), placeOf(field)))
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
        // Handle() is null until Create has made the window, so the children's windows must exist
        // by now.
        if (const Control* label = labelBeside(*child, form))
            NameAfterLabel(child->Native()->Handle(), label->Native()->Handle());
    }
}

} // namespace Forms
