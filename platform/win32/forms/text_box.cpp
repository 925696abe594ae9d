/*
 * Shows and edits one line of text in the system's EDIT control, scrolling sideways.
 */
#include "forms/text_box.h"

#include "forms/native_control.h"

namespace Forms {

TextBox::TextBox() : Control(std::make_unique<NativeControl>(L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)) {}

void TextBox::ShowText(std::string_view text)
{
    Native()->ShowText(text);
}

} // namespace Forms
