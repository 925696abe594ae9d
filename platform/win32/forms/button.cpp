#include "forms/button.h"

#include "forms/native_control.h"

namespace Forms {

// Enter on a focused button is the layer's own (see application.cpp): the system's
// dialog handling would send IDOK instead.
Button::Button() : Control(std::make_unique<NativeControl>(L"BUTTON", BS_PUSHBUTTON)) {}

void Button::ShowText(std::string_view text)
{
    Native()->ShowText(text);
}

} // namespace Forms
