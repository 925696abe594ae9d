#pragma once

namespace Runtime {

// The toolkit takes any scale or font DPI it can read as a number, even 0, a negative one
// or one so small or large that no usable window results. Each variable below whose value
// is out of range, or not a number, is dropped with one line on standard error, and the
// window starts as if it were unset:
// - QT_SCALE_FACTOR, and each factor of QT_SCREEN_SCALE_FACTORS, outside 0.25 to 8;
// - QT_FONT_DPI outside 24 to 768 dpi, which is a pixel scale of 0.25 to 8 at 96 dpi.
void IgnoreUnusableScaleSettings();

} // namespace Runtime
