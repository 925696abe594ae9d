#pragma once

#include "runtime/error_or.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace Drawing {

// Buffers of the layer's own that a Wayland fill is shown from, where the toolkit's store
// would be slow to show it (see toolkit_wayland.h).
class OwnBuffers {
public:
    virtual ~OwnBuffers() = default;

    // Blends color over area, in the window's logical pixels, in the toolkit's image and on
    // screen; or says why not, with nothing done, and the toolkit's store shows the fill.
    virtual Runtime::ErrorOr<void> Fill(QImage& toolkitImage, const QRect& area, QColor color) = 0;
};

} // namespace Drawing
