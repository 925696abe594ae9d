/*
 * Backs the control with a one-line text field, whose content is replaced from UTF-8 text.
 */
#include "forms/text_box.h"

#include "forms/native_control.h"

#include <QLineEdit>

namespace Forms {

TextBox::TextBox() : Control(std::make_unique<NativeControl>(std::make_unique<QLineEdit>())) {}

void TextBox::ShowText(std::string_view text)
{
    static_cast<QLineEdit*>(WidgetOf(*this))->setText(FromUtf8(text));
}

} // namespace Forms
