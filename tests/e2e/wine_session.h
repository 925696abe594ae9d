#pragma once

#include "wine_program.h"
#include "x_session.h"

namespace E2E {

using WinePestrol = Sessions::WineProgram;

} // namespace E2E
