/*
 * Paints a rectangle into the window's backing store and flushes it at once, so that a fill shows
 * without waiting for the toolkit to repaint.
 */
#include "platform/drawing/backing_store_surface.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>

namespace Drawing {

void BackingStoreSurface::Fill(const QRect& area, Color color)
{
    QBackingStore* store = window_ ? window_->backingStore() : nullptr;
    if (!store)
        return;
    const QRegion region(area);
    store->beginPaint(region);
    QPainter painter(store->paintDevice());
    painter.fillRect(area, QColor(color.R(), color.G(), color.B(), color.A()));
    // The painter has to let go of the store's image before endPaint and flush pass it on.
    painter.end();
    store->endPaint();
    store->flush(region, window_->windowHandle());
}

} // namespace Drawing
