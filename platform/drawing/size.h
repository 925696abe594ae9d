#pragma once

namespace Drawing {

struct Size {
    int Width;
    int Height;
};

} // namespace Drawing
