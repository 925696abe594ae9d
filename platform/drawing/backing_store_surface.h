#pragma once

#include "drawing/window_surface.h"

#include <QPointer>
#include <QWidget>

namespace Drawing {

// Paints into the toolkit's own image of the window and flushes it to the screen.
// Works on every platform; the toolkit shows these pixels again when the window is
// uncovered, until it repaints the widgets beneath them.
class BackingStoreSurface final : public WindowSurface {
public:
    explicit BackingStoreSurface(QWidget* window) : window_(window) {}

    void Fill(const QRect& area, Color color) override;

private:
    QPointer<QWidget> window_;
};

} // namespace Drawing
