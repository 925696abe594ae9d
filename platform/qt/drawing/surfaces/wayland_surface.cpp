#include "drawing/surfaces/wayland_surface.h"

#include "drawing/surfaces/library_functions.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include "drawing/surfaces/shm_buffer_pair.h"
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <qpa/qplatformnativeinterface.h>
#endif

#include <wayland-client.h>

namespace Drawing {

// The function of libwayland-client that a fill calls, looked up in the copy that the
// toolkit's Wayland plugin has loaded, so that runs on other platforms do not load it at
// start-up.
struct WaylandClientFunctions {
    decltype(&wl_display_flush) display_flush;
};

namespace {

bool lookUpWaylandClient(LibraryLookup& lookup, WaylandClientFunctions& client)
{
    void* library = lookup.Open("libwayland-client.so.0");
    return library && lookup.Find(library, "wl_display_flush", client.display_flush);
}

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

wl_display* toolkitDisplay()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 hands out the display only through its private platform interface.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
#else
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#endif
}

} // namespace

std::unique_ptr<WaylandSurface> WaylandSurface::Create(QWidget* window, std::string& whyNot)
{
    wl_display* display = toolkitDisplay();
    if (!display)
        whyNot = "the toolkit gives no Wayland display";
    const WaylandClientFunctions* client = display ? LoadLibraryFunctions<WaylandClientFunctions, lookUpWaylandClient>(whyNot) : nullptr;
    if (!client)
        return nullptr;
    return std::unique_ptr<WaylandSurface>(new WaylandSurface(window, *client, display));
}

WaylandSurface::WaylandSurface(QWidget* window, const WaylandClientFunctions& client, wl_display* display)
    : window_(window), toolkitSurface_(window), client_(client), display_(display)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    std::string whyNot;
    ownBuffers_ = ShmBufferPair::Create(window, display, whyNot);
#endif
}

WaylandSurface::~WaylandSurface() = default;

void WaylandSurface::Fill(const QRect& area, Color color)
{
    if (!window_)
        return;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QImage* shown = ownBuffers_ ? BackingStoreSurface::ShownImage(window_) : nullptr) {
        if (ownBuffers_->Fill(*shown, area, QColor(color.R(), color.G(), color.B(), color.A())))
            return;
    }
#endif
    const CloseDeferral deferral(window_);
    toolkitSurface_.Fill(area, color);
    client_.display_flush(display_);
}

} // namespace Drawing
