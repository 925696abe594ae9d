#pragma once

#include "forms/control.h"

#include <QWidget>

#include <memory>
#include <string_view>

class QString;

namespace Forms {

// On Qt a control's window is its widget, which the control owns.
class NativeControl {
public:
    explicit NativeControl(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

    QWidget* Widget() const { return widget_.get(); }

private:
    std::unique_ptr<QWidget> widget_;
};

inline QWidget* WidgetOf(const Control& control)
{
    return control.Native() ? control.Native()->Widget() : nullptr;
}

QString FromUtf8(std::string_view text);

} // namespace Forms
