/*
 * Shows a control's text in the QLabel its constructor made.
 */
#include "forms/label.h"

#include <QLabel>

namespace Forms {

Label::Label() : Control(std::make_unique<QLabel>()) {}

void Label::ShowText(const QString& text)
{
    static_cast<QLabel*>(Widget())->setText(text);
}

} // namespace Forms
