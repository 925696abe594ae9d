/*
 * Checks a control, then makes it the owner's child and shows it.
 */
#include "forms/control_collection.h"

#include "forms/control.h"

#include <stdexcept>

namespace Forms {

void ControlCollection::Add(Control* control)
{
    if (!control)
        throw std::invalid_argument("Controls().Add: the control is null");
    if (!control->native_ || !owner_.native_)
        throw std::invalid_argument("Controls().Add: the control or its owner has been disposed");
    if (control->parent_)
        throw std::invalid_argument("Controls().Add: the control already belongs to a control");
    // Walks from the owner up to the root, which keeps the tree free of cycles: if A holds B,
    // adding A to B meets A as B's parent and throws.
    for (const Control* holder = &owner_; holder; holder = holder->parent_) {
        if (holder == control)
            throw std::invalid_argument("Controls().Add: a control cannot hold itself or a control that holds it");
    }
    controls_.emplace_back(control);
    control->parent_ = &owner_;
    control->ShowBehindSiblingsIn(owner_);
}

} // namespace Forms
