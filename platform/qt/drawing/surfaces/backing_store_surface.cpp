#include "drawing/surfaces/backing_store_surface.h"

#include <QBackingStore>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <cstring>

namespace Drawing {
namespace {

Q_LOGGING_CATEGORY(drawingLog, "pestrol.drawing", QtWarningMsg)

// Copies the pixels of from into to, with from's top-left corner at at, as they are.
void putPixels(const QImage& from, QImage& to, QPoint at)
{
    const QRect pixels = QRect(at, from.size()) & to.rect();
    if (pixels.isEmpty() || from.format() != to.format())
        return;
    const int bytesPerPixel = to.depth() / 8;
    const std::size_t rowBytes = std::size_t(pixels.width()) * bytesPerPixel;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + pixels.left() * bytesPerPixel,
                    from.constScanLine(y - at.y()) + (pixels.left() - at.x()) * bytesPerPixel, rowBytes);
    }
}

} // namespace

std::unique_ptr<BackingStoreSurface> BackingStoreSurface::Fallback(QWidget* window, std::string_view whyNot)
{
    SayWhy(whyNot);
    return std::make_unique<BackingStoreSurface>(window);
}

void BackingStoreSurface::SayWhy(std::string_view whyNot)
{
    qCDebug(drawingLog, "drawing through the toolkit: %.*s", static_cast<int>(whyNot.size()), whyNot.data());
}

QImage* BackingStoreSurface::ShownImage(QWidget* window)
{
    QBackingStore* store = window ? window->backingStore() : nullptr;
    // Until the window is exposed the toolkit has painted nothing to blend over.
    if (!store || !window->windowHandle() || !window->windowHandle()->isExposed())
        return nullptr;
    return dynamic_cast<QImage*>(store->paintDevice());
}

QRect BackingStoreSurface::InPixels(const QRect& area, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    return QRectF(QRectF(area).topLeft() * ratio, QRectF(area).size() * ratio).toAlignedRect() & image.rect();
}

void BackingStoreSurface::Fill(const QRect& area, Color color)
{
    QImage* shown = ShownImage(window_);
    if (!shown)
        return;
    const QRect pixels = InPixels(area, *shown);
    const QImage before = shown->copy(pixels);

    QBackingStore* store = window_->backingStore();
    const QRegion region(area);
    store->beginPaint(region);
    if (auto* image = dynamic_cast<QImage*>(store->paintDevice())) {
        // Where the store has an alpha channel (as on Wayland), beginning to paint clears the
        // area to transparent, so what was shown there is put back first, pixel for pixel.
        putPixels(before, *image, pixels.topLeft());
        // In the window's logical pixels, at the image's own scale: where the scale splits
        // pixels, the fill's edges fall where the toolkit's own painting puts them.
        QPainter(image).fillRect(area, QColor(color.R(), color.G(), color.B(), color.A()));
    }
    store->endPaint();
    store->flush(region, window_->windowHandle());
}

} // namespace Drawing
