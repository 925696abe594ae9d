#pragma once

#include <string_view>

namespace Drawing {

// Says, in the logging category "pestrol.drawing" at debug level, that a window is drawn
// through the toolkit's backing store and why. A working setup takes that way too (a
// display without the render extension, the offscreen platform), so the category says
// nothing at debug level unless QT_LOGGING_RULES turns it on.
void LogToolkitFallback(std::string_view whyNot);

} // namespace Drawing
