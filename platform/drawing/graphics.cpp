#include "drawing/graphics.h"

#include "drawing/solid_brush.h"
#include "drawing/surfaces/window_surface.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace Drawing {

struct Graphics::State {
    QPointer<QWidget> control;
    QPointer<QWidget> surfaceWindow;
    // The toolkit may give the window a new native window, which the old surface does not show.
    WId surfaceNativeWindow = 0;
    std::unique_ptr<WindowSurface> surface;
};

Graphics::Graphics(QWidget* control) : state_(std::make_unique<State>(State {control, nullptr, 0, nullptr})) {}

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
    if (!state_->surface || state_->surfaceWindow != window || state_->surfaceNativeWindow != window->winId()) {
        state_->surface = WindowSurface::For(window);
        state_->surfaceWindow = window;
        state_->surfaceNativeWindow = window->winId();
    }
    state_->surface->Fill(area.translated(control->mapTo(window, QPoint(0, 0))), brush.Color());
}

} // namespace Drawing
