#pragma once

#include "drawing/surfaces/window_surface.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <string_view>

namespace Drawing {

// Paints into the toolkit's own image of the window and flushes it to the screen.
// Works on every platform; the toolkit shows these pixels again when the window is
// uncovered, until it repaints the widgets beneath them.
class BackingStoreSurface final : public WindowSurface {
public:
    explicit BackingStoreSurface(QWidget* window) : window_(window) {}

    // The surface for a window that a faster one cannot be had for. It says why in the
    // logging category "pestrol.drawing" at debug level: a working setup takes this way
    // too (a display without the render extension, the offscreen platform), so the
    // category says nothing at debug level unless QT_LOGGING_RULES turns it on.
    static std::unique_ptr<BackingStoreSurface> Fallback(QWidget* window, std::string_view whyNot);
    // Says, in that category, why a fill goes through the toolkit.
    static void SayWhy(std::string_view whyNot);

    void Fill(const QRect& area, Color color) override;

    // The toolkit's image of the window, as shown; null until the window is exposed.
    static QImage* ShownImage(QWidget* window);
    // Every pixel of the image that area, in the window's logical pixels, touches.
    static QRect InPixels(const QRect& area, const QImage& image);

private:
    QPointer<QWidget> window_;
};

} // namespace Drawing
