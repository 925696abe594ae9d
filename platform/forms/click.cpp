/*
 * Wraps raising Click in a catch-all, so an exception of whatever type reaches EndOnException
 * instead of the caller.
 */
#include "forms/click.h"

#include "forms/control.h"
#include "runtime/exception_exit.h"

#include <string>

namespace Forms {

void RaiseClick(Control& control, std::string_view name)
{
    try {
        control.Click.Raise(&control, Runtime::EventArgs::Empty);
    } catch (...) {
        Runtime::EndOnException("the Click handler of \"" + std::string(name) + "\"");
    }
}

} // namespace Forms
