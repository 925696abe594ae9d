/*
 * Fills a window through its render picture and deals with the loss of the picture's connection.
 * Create gives a surface only when a picture could be opened. After a loss, Fill tries once to
 * open another, and failing that sets up the toolkit's surface; so whenever picture_ is null,
 * fallback_ is set.
 */
#include "drawing/xrender_surface.h"

#include "drawing/backing_store_surface.h"
#include "drawing/fallback_log.h"

#include <QRect>

#include <cstdio>
#include <string>

namespace Drawing {
namespace {

std::unique_ptr<XRenderPicture> openPicture(QWidget* window, std::string& whyNot)
{
    const XcbLibrary* xcb = XcbLibrary::Load(whyNot);
    return xcb ? XRenderPicture::Open(*xcb, static_cast<xcb_window_t>(window->winId()), whyNot) : nullptr;
}

// Both edges are rounded, so that fills side by side stay side by side at any scale.
xcb_rectangle_t devicePixels(const QRect& area, qreal ratio)
{
    // At ratio 1.25, x 10 and width 10 give edges 13 and 25, so 12 pixels; the neighbour at x 20
    // starts at 25. Rounding the width 12.5 itself would give 13 and overlap it.
    const int left = qRound(area.x() * ratio);
    const int top = qRound(area.y() * ratio);
    const int right = qRound((area.x() + area.width()) * ratio);
    const int bottom = qRound((area.y() + area.height()) * ratio);
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<uint16_t>(right - left),
            static_cast<uint16_t>(bottom - top)};
}

} // namespace

std::unique_ptr<XRenderSurface> XRenderSurface::Create(QWidget* window, std::string& whyNot)
{
    std::unique_ptr<XRenderPicture> picture = openPicture(window, whyNot);
    return picture ? std::unique_ptr<XRenderSurface>(new XRenderSurface(window, std::move(picture))) : nullptr;
}

XRenderSurface::XRenderSurface(QWidget* window, std::unique_ptr<XRenderPicture> picture)
    : window_(window), picture_(std::move(picture))
{
}

void XRenderSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
    const xcb_rectangle_t rectangle = devicePixels(area, window_->devicePixelRatioF());
    if (!picture_) {
        fallback_->Fill(area, color);
    } else if (!picture_->Fill(rectangle, color)) {
        std::string whyNot;
        picture_ = openPicture(window_, whyNot);
        if (picture_) {
            std::fputs("Pestrol: the X connection for drawing was lost; drawing on a new one\n", stderr);
            // The fill that failed is repeated, so that it is not missing from the window.
            picture_->Fill(rectangle, color);
        } else {
            std::fputs("Pestrol: the X connection for drawing was lost; drawing through the toolkit\n", stderr);
            LogToolkitFallback(whyNot);
            // From here on picture_ stays null, so later fills go straight to this surface and X
            // is not tried again.
            fallback_ = std::make_unique<BackingStoreSurface>(window_);
            fallback_->Fill(area, color);
        }
    }
}

} // namespace Drawing
