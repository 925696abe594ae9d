/*
 * Wraps a Qt push button as a control: the constructor gives the widget to the base class, then
 * fetches it back to turn its clicked signal into RaiseClick.
 */
#include "forms/button.h"

#include "forms/click.h"
#include "forms/native_control.h"

#include <QKeyEvent>
#include <QPushButton>

namespace Forms {
namespace {

// Enter and keypad Enter click a button that has the focus, as Space does.
class PushButton : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!isEnter)
            return QPushButton::keyPressEvent(event);
        // Holding the key down clicks once: its repeats end here and do not reach QPushButton.
        if (!event->isAutoRepeat())
            click();
    }
};

} // namespace

Button::Button() : Control(std::make_unique<NativeControl>(std::make_unique<PushButton>()))
{
    QPushButton* button = static_cast<QPushButton*>(WidgetOf(*this));
    // The object name is read at each click, so a later rename takes effect.
    QObject::connect(button, &QPushButton::clicked, [this, button] { RaiseClick(*this, button->objectName().toStdString()); });
}

void Button::ShowText(std::string_view text)
{
    static_cast<QPushButton*>(WidgetOf(*this))->setText(FromUtf8(text));
}

} // namespace Forms
