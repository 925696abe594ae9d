#pragma once

#include "form1_layout.h"
#include "program.h"
#include "time_bounds.h"

// The tests drive Pestrol, and their own programs that show its window, through the
// session family of tools/drivers/sessions, know its controls by Form1Layout's names, and
// wait for each step as long as TimeBounds says.
namespace E2E {

using namespace Form1Layout;
using namespace Sessions;
using Pestrol = Sessions::Program;

} // namespace E2E
