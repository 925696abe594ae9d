#include "drawing/graphics.h"

#include "drawing/solid_brush.h"
#include "drawing/surfaces/window_surface.h"
#include "forms/native_control.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Drawing {
namespace {

// Calls back once, just after the control's first paint, when its window is on screen.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* control, std::function<void()> callback) : callback_(std::move(callback))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, callback_);
        }
        return false;
    }

private:
    std::function<void()> callback_;
};

} // namespace

struct Graphics::State {
    QPointer<QWidget> control;
    QPointer<QWidget> surfaceWindow;
    // The toolkit may give the window a new native window, which the old surface does not show.
    WId surfaceNativeWindow = 0;
    std::unique_ptr<WindowSurface> surface;
    std::unique_ptr<AfterFirstPaint> warmUp;

    WindowSurface& SurfaceOf(QWidget* window)
    {
        if (!surface || surfaceWindow != window || surfaceNativeWindow != window->winId()) {
            surface = WindowSurface::For(window);
            surfaceWindow = window;
            surfaceNativeWindow = window->winId();
        }
        return *surface;
    }
};

// The surface is made once the window is first on screen, rather than on the first fill:
// on X11 that is a connection to the server and three round trips, which the first click
// would otherwise wait for.
Graphics::Graphics(Forms::Control& control) : state_(std::make_unique<State>(State {Forms::WidgetOf(control), nullptr, 0, nullptr, nullptr}))
{
    state_->warmUp = std::make_unique<AfterFirstPaint>(state_->control, [state = state_.get()] {
        if (state->control && state->control->isVisible())
            state->SurfaceOf(state->control->window());
    });
}

Graphics::~Graphics() = default;

void Graphics::FillRectangle(const SolidBrush& brush, int x, int y, int width, int height)
{
    QWidget* control = state_->control;
    // An empty or negative extent paints nothing, where QRect would turn it around.
    if (!control || !control->isVisible() || width <= 0 || height <= 0)
        return;
    const QRect area = QRect(x, y, width, height) & control->rect();
    if (area.isEmpty())
        return;

    QWidget* window = control->window();
    state_->SurfaceOf(window).Fill(area.translated(control->mapTo(window, QPoint(0, 0))), brush.Color());
}

} // namespace Drawing
