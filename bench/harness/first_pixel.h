#pragma once

#include "x11_desk.h"

namespace Bench {

// From the release of a click on "kresli2", done at the server, to the first red pixel of
// the first rectangle read back from it; before the click the window is raised and the
// rectangle's corner is covered and uncovered, so that the window repaints it without the
// rectangle. Waits for the run the click started to end.
double TimeFirstPixel(X11Desk& desk, X11Program& program);
// Starts the program, times its first click as TimeFirstPixel does, and ends it with SIGTERM
// in the run the click started.
double FirstClickAfterStartup(X11Desk& desk, const Program& program);

} // namespace Bench
