#pragma once

#include "form1_layout.h"
#include "program.h"

// The tests drive Pestrol, and their own programs that show its window, through the
// session family of tools/drivers/sessions, and know its controls by Form1Layout's names.
namespace E2E {

using namespace Form1Layout;
using namespace Sessions;
using Pestrol = Sessions::Program;

} // namespace E2E
