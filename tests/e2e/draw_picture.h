#pragma once

#include "pixels.h"
#include "session.h"

#include <QElapsedTimer>
#include <QRect>

namespace E2E {

inline constexpr Drivers::Rgb Red {255, 0, 0};
inline constexpr Drivers::Rgb Green {70, 180, 0};


// A run's 256 pauses of 20 ms, in ms: no pause ends early, so no run is shorter, however
// the machine is loaded.
inline constexpr qint64 PausesOfARun = 256 * 20;

// An area of the window as read at a scale, where every position and length is multiplied.
constexpr QRect AtScale(const QRect& area, int scale)
{
    return {area.topLeft() * scale, area.size() * scale};
}

// Checks every pixel of what was shown before a run against what is shown after it, both
// read from the same area, where the run's rectangles lie at first and second. Fails the
// current test.
void CheckPicture(const Drivers::Pixels& before, const Drivers::Pixels& after, const QRect& first = FirstRectangle,
                  const QRect& second = SecondRectangle);

// Checks every pixel that a run shows against the same area of the toolkit's own painting
// of the run's rectangles, read from the same server at the same scale: the red exactly, the
// rest within the rounding of the blends. Fails the current test.
void CheckPictureAgainst(const Drivers::Pixels& toolkitPainted, const Drivers::Pixels& shown);

bool IsGreenAt(Pestrol& pestrol, QPoint at);

// Clicks "kresli2" and waits until the run has painted its second rectangle, for at most
// TimeBounds::RunStartsMs.
bool StartRun(Pestrol& pestrol);

// Checks the picture 1, 2.5 and 4 s after the run began, while it still holds the window:
// each read shows what the fills so far have made. The last read ends inside the run's
// 5.12 s of pauses however long a screenshot takes within its bound. Fails the current
// test.
void CheckPictureDuringTheRun(Pestrol& pestrol, const Drivers::Pixels& before, const QElapsedTimer& run);

} // namespace E2E
