/*
 * Backs the control with a plain widget and presents it to screen readers as an image.
 */
#include "forms/picture_box.h"

#include "forms/accessible_role.h"
#include "forms/native_control.h"

#include <QWidget>

namespace Forms {

PictureBox::PictureBox() : Control(std::make_unique<NativeControl>(std::make_unique<QWidget>()))
{
    SetAccessibleRole(*WidgetOf(*this), AccessibleRole::Image);
}

} // namespace Forms
