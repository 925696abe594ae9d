#pragma once

namespace Drawing {

// Whole pixels from the top-left corner of the parent's client area.
struct Point {
    int X;
    int Y;
};

} // namespace Drawing
