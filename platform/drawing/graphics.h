#pragma once

#include <memory>

namespace Forms {
class Control;
}

namespace Drawing {

class SolidBrush;

// A drawing surface bound to the client area of a control. Fills go straight to what
// the window shows, with no copy kept: the next time the toolkit repaints that part of
// the control, they are gone.
class Graphics {
public:
    explicit Graphics(Forms::Control& control);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Paints x to x + width - 1 and y to y + height - 1 of the control, clipped to it, and
    // returns once the pixels are on screen. A colour with alpha below 255 is blended over
    // what is shown (source over destination). A width or height below 1 paints nothing.
    void FillRectangle(const SolidBrush& brush, int x, int y, int width, int height);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Drawing
