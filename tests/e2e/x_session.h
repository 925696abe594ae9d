#pragma once

#include "session.h"
#include "x_program.h"

namespace E2E {

using XPestrol = Sessions::XProgram;

} // namespace E2E
