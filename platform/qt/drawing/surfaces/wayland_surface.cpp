#include "drawing/surfaces/wayland_surface.h"

#include "drawing/surfaces/toolkit_wayland.h"
#include "drawing/surfaces/wayland_client.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace Drawing {
namespace {

// When all its buffers are still with the compositor, the toolkit waits for one by
// dispatching the compositor's events there and then, and it closes the window as soon as
// it reads a close request: in the middle of painting it, which crashes. A close while a
// fill is made is put off until the event loop runs again, as on other platforms.
class CloseDeferral final : public QObject {
public:
    explicit CloseDeferral(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~CloseDeferral() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

Runtime::ErrorOr<std::unique_ptr<WaylandSurface>> WaylandSurface::Create(QWidget* window)
{
    wl_display* display = TRY(ToolkitWayland::Display());
    TRY(Load<WaylandClient>());
    auto ownBuffers = ToolkitWayland::OwnBuffersFor(window, display);
    if (!ownBuffers)
        BackingStoreSurface::SayWhy(ownBuffers.Reason());
    return std::unique_ptr<WaylandSurface>(new WaylandSurface(window, display, ownBuffers ? std::move(*ownBuffers) : nullptr));
}

WaylandSurface::WaylandSurface(QWidget* window, wl_display* display, std::unique_ptr<OwnBuffers> ownBuffers)
    : window_(window), toolkitSurface_(window), display_(display), ownBuffers_(std::move(ownBuffers))
{
}

void WaylandSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
    if (QImage* shown = ownBuffers_ ? BackingStoreSurface::ShownImage(window_) : nullptr) {
        const auto own = ownBuffers_->Fill(*shown, area, QColor(color.R(), color.G(), color.B(), color.A()));
        if (own)
            return;
        if (own.Reason() != saidWhyNot_) {
            saidWhyNot_ = own.Reason();
            BackingStoreSurface::SayWhy(saidWhyNot_);
        }
    }
    const CloseDeferral deferral(window_);
    toolkitSurface_.Fill(area, color);
    LoadedWaylandClient().wl_display_flush(display_);
}

} // namespace Drawing
