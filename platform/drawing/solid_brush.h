/*
 * Holds the one colour of a fill, replaceable between fills.
 */
#pragma once

#include "drawing/color.h"

namespace Drawing {

class SolidBrush {
public:
    // Inside the class, Color names the getter, so the type is written Drawing::Color.
    explicit SolidBrush(Drawing::Color color) : color_(color) {}

    Drawing::Color Color() const { return color_; }
    void SetColor(Drawing::Color color) { color_ = color; }

private:
    Drawing::Color color_;
};

} // namespace Drawing
