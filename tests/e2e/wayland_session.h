#pragma once

#include "session.h"
#include "wayland_program.h"

namespace E2E {

using WaylandPestrol = Sessions::WaylandProgram;

} // namespace E2E
