#pragma once

#include "forms/control.h"

namespace Forms {

// A single-line text field.
class TextBox : public Control {
public:
    TextBox();

private:
    void ShowText(const QString& text) override;
};

} // namespace Forms
