#include "drawing/surfaces/backing_store_surface.h"

#include <QBackingStore>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <QWindow>

namespace Drawing {
namespace {

Q_LOGGING_CATEGORY(drawingLog, "pestrol.drawing", QtWarningMsg)

} // namespace

std::unique_ptr<BackingStoreSurface> BackingStoreSurface::Fallback(QWidget* window, std::string_view whyNot)
{
    qCDebug(drawingLog, "drawing through the toolkit: %.*s", static_cast<int>(whyNot.size()), whyNot.data());
    return std::make_unique<BackingStoreSurface>(window);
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
    return QRectF(QRectF(area).topLeft() * ratio, QRectF(area).size() * ratio).toAlignedRect();
}

void BackingStoreSurface::Fill(const QRect& area, Color color)
{
    QImage* shown = ShownImage(window_);
    if (!shown)
        return;

    // Where the store has an alpha channel (as on Wayland), beginning to paint clears the
    // area to transparent, so the blend is made on a copy of what is shown there.
    QImage blended = shown->copy(InPixels(area, *shown));
    blended.setDevicePixelRatio(1);
    QPainter(&blended).fillRect(blended.rect(), QColor(color.R(), color.G(), color.B(), color.A()));

    QBackingStore* store = window_->backingStore();
    const QRegion region(area);
    store->beginPaint(region);
    QPainter painter(store->paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(area), blended);
    painter.end();
    store->endPaint();
    store->flush(region, window_->windowHandle());
}

} // namespace Drawing
