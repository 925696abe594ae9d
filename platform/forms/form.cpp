/*
 * Runs a form's one-time set-up before it first goes on screen; later calls of Show skip it.
 */
#include "forms/form.h"

#include <algorithm>

namespace Forms {

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        ScaleToFont();
        OrderTabStops();
        NameFieldsAfterLabels();
    }
    ShowOnScreen();
}

void Form::OrderTabStops()
{
    std::vector<Control*> tabStops;
    for (const auto& child : Controls()) {
        if (child->StopsOnTab())
            tabStops.push_back(child.get());
    }
    // Stable, so controls with equal TabIndex keep the order they were added in.
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    FollowTabOrder(tabStops);
}

} // namespace Forms
