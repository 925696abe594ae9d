// The picture a run leaves, painted by the toolkit itself: a plain window "Form1" of
// Pestrol's client size whose paint event fills the run's two rectangles, opaque red and
// then opaque green. At a scale that splits pixels, the draw tests compare Pestrol's
// picture with this one, read from the same display server at the same scale, so that the
// toolkit's rounding (and the compositor's, where it scales the window) decides each edge.
#include "form1_layout.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PaintedRun final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(Form1Layout::FirstRectangle, QColor(255, 0, 0));
        painter.fillRect(Form1Layout::SecondRectangle, QColor(70, 180, 0));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Pestrol's application id, by which the test compositor floats the window as it does Pestrol's.
    QGuiApplication::setDesktopFileName(QStringLiteral("pestrol"));
    PaintedRun window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(Form1Layout::ClientSize);
    window.show();
    return application.exec();
}
