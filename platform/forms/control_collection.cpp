#include "platform/forms/control_collection.h"

#include "platform/forms/control.h"

#include <QWidget>

namespace Forms {

void ControlCollection::Add(Control* control)
{
    controls_.emplace_back(control);
    QWidget* widget = control->widget_.get();
    widget->setParent(owner_.widget_.get());
    widget->lower();
    widget->show();
}

} // namespace Forms
