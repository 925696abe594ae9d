/*
 * Shows a control's text in a QLineEdit, replacing what was typed there.
 */
#include "forms/text_box.h"

#include <QLineEdit>

namespace Forms {

TextBox::TextBox() : Control(std::make_unique<QLineEdit>()) {}

void TextBox::ShowText(const QString& text)
{
    static_cast<QLineEdit*>(Widget())->setText(text);
}

} // namespace Forms
