/*
 * Backs the control with a text label, whose text is set from UTF-8.
 */
#include "forms/label.h"

#include "forms/native_control.h"

#include <QLabel>

namespace Forms {

Label::Label() : Control(std::make_unique<NativeControl>(std::make_unique<QLabel>())) {}

void Label::ShowText(std::string_view text)
{
    static_cast<QLabel*>(WidgetOf(*this))->setText(FromUtf8(text));
}

} // namespace Forms
