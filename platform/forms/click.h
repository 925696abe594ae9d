#pragma once

#include <string_view>

namespace Forms {

class Control;

// Raises the control's Click for a press that the toolkit or the system reports. A
// handler that throws ends the process, naming the control (see exception_exit.h): no
// exception may leave into the code that called.
void RaiseClick(Control& control, std::string_view name);

} // namespace Forms
