/*
 * Wraps a QPushButton and passes its clicked signal on as the control's Click event.
 */
#include "platform/forms/button.h"

#include <QPushButton>

namespace Forms {

Button::Button() : Control(std::make_unique<QPushButton>())
{
    // The connection ends when the QPushButton is deleted.
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] { Click.Raise(this, Runtime::EventArgs::Empty); });
}

void Button::ShowText(const QString& text)
{
    static_cast<QPushButton*>(Widget())->setText(text);
}

} // namespace Forms
