#pragma once

#include <cstddef>
#include <vector>

namespace Drivers {

struct Rgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Pixels read back from a display server, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgb> rgb;

    const Rgb& At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace Drivers
