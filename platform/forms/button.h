#pragma once

#include "forms/control.h"

namespace Forms {

// Raises Click when pressed with the mouse or, while it has the focus, with Space, Enter
// or keypad Enter. A Click handler that throws ends the process (see exception_exit.h).
class Button : public Control {
public:
    Button();

private:
    void ShowText(std::string_view text) override;
};

} // namespace Forms
