#pragma once

#include "drawing/color.h"

#include <memory>

class QRect;
class QWidget;

namespace Drawing {

// What is shown of one top-level window, painted without the toolkit's paint cycle.
class WindowSurface {
public:
    static std::unique_ptr<WindowSurface> For(QWidget* window);

    virtual ~WindowSurface() = default;

    // area is in the window's logical pixels and lies within it.
    virtual void Fill(const QRect& area, Color color) = 0;
};

} // namespace Drawing
