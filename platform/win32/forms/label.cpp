/*
 * Shows text in the system's STATIC control, with ampersands shown literally and no Tab stop.
 */
#include "forms/label.h"

#include "forms/native_control.h"

namespace Forms {

Label::Label() : Control(std::make_unique<NativeControl>(L"STATIC", SS_LEFT | SS_NOPREFIX))
{
    Native()->takesFocus = false;
}

void Label::ShowText(std::string_view text)
{
    Native()->ShowText(text);
}

} // namespace Forms
