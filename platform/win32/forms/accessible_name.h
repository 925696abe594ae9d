#pragma once

#include <windows.h>

namespace Forms {

// Screen readers that ask the field for its accessible object (Microsoft Active
// Accessibility, and UI Automation through it) find it named after the label: the label's
// accessible name, its text. All else about the field is the system's own object's.
void NameAfterLabel(HWND field, HWND label);

} // namespace Forms
