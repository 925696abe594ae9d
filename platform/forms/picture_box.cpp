/*
 * Wraps a plain QWidget and marks it as an image for accessibility.
 */
#include "forms/picture_box.h"

#include "forms/accessible_role.h"

#include <QWidget>

namespace Forms {

PictureBox::PictureBox() : Control(std::make_unique<QWidget>())
{
    SetAccessibleRole(*Widget(), AccessibleRole::Image);
}

} // namespace Forms
