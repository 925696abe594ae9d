#pragma once

namespace Runtime {

// The toolkit takes any QT_SCALE_FACTOR it can read as a number, even 0, a negative one or
// one so small or large that no usable window results. Outside 0.25 to 8 the variable is
// dropped, with one line on standard error, and the window starts at scale 1.
void IgnoreUnusableScaleFactor();

} // namespace Runtime
