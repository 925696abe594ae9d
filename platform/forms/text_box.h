#pragma once

#include "forms/control.h"

namespace Forms {

// A single-line text field.
class TextBox : public Control {
public:
    TextBox();

private:
    void ShowText(std::string_view text) override;
};

} // namespace Forms
