// Fills through Qt's backing store, the drawing path of every platform but X11, read back
// from the offscreen platform's screen.

#include "platform/drawing/graphics.h"
#include "platform/drawing/solid_brush.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using Drawing::Color;
using Drawing::SolidBrush;

namespace {

// In the window's coordinates. QRect::bottomRight() is the last pixel inside, here (115, 95), and
// not one past it.
const QRect pictureBox(16, 16, 100, 80);

} // namespace

class GraphicsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsAreClippedToTheControl();
    void translucentFillsBlendOverWhatIsShown();

private:
    QImage shown() const;

    std::unique_ptr<Forms::Form> form_;
    std::unique_ptr<Drawing::Graphics> graphics_;
    QRgb background_ = 0;
};

void GraphicsTest::init()
{
    form_ = std::make_unique<Forms::Form>();
    auto* box = new Forms::PictureBox();
    box->SetLocation({pictureBox.x(), pictureBox.y()});
    box->SetSize({pictureBox.width(), pictureBox.height()});
    form_->Controls().Add(box);
    form_->SetClientSize({200, 150});
    // Made before the form is shown, so the tests also cover a Graphics that is older than the
    // visible window.
    graphics_ = box->CreateGraphics();
    form_->Show();
    // The first top-level window is the form's only as long as no other exists, which is why
    // cleanup() must destroy each form before the next init().
    QWidget* window = QApplication::topLevelWidgets().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Taken before any fill, from the margin outside the picture box. The clipping test expects
    // the same colour in the unpainted part of the box.
    background_ = shown().pixel(1, 1);
}

void GraphicsTest::cleanup()
{
    // The Graphics goes first, as it draws on a control of the form.
    graphics_.reset();
    form_.reset();
}

QImage GraphicsTest::shown() const
{
    QWidget* window = QApplication::topLevelWidgets().constFirst();
    // Format_RGB32 makes every pixel opaque, so pixels can be compared directly with qRgb()
    // values.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void GraphicsTest::fillsAreClippedToTheControl()
{
    SolidBrush brush(Color::Red);
    // From -10, a length of 30 reaches to 20, so 20 x 20 pixels are left inside the box.
    graphics_->FillRectangle(brush, -10, -10, 30, 30);
    // Starts 5 pixels before the right and bottom edges, which leaves 5 x 5 pixels inside.
    graphics_->FillRectangle(brush, pictureBox.width() - 5, pictureBox.height() - 5, 50, 50);
    // A negative width must paint nothing, neither to the left of 40 nor to the right.
    graphics_->FillRectangle(brush, 40, 40, -10, 10);

    const QImage image = shown();
    const QRect topLeft(pictureBox.topLeft(), QSize(20, 20));
    // Four back from (115, 95) is (111, 91), the first of the five pixels on each axis.
    const QRect bottomRight(pictureBox.bottomRight() - QPoint(4, 4), QSize(5, 5));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool painted = topLeft.contains(x, y) || bottomRight.contains(x, y);
            QCOMPARE(image.pixel(x, y), painted ? qRgb(255, 0, 0) : background_);
        }
    }
}

void GraphicsTest::translucentFillsBlendOverWhatIsShown()
{
    SolidBrush brush(Color::Red);
    graphics_->FillRectangle(brush, 0, 0, 10, 10);
    // Alpha 128 leaves 127/255 of the red, so 255 becomes 127, and adds 128 of blue. The check
    // allows 1 either way for rounding.
    brush.SetColor(Color::FromArgb(128, 0, 0, 255));
    graphics_->FillRectangle(brush, 0, 0, 10, 10);
    // A fill with alpha 0 must change nothing; if it did, green would no longer be 0.
    brush.SetColor(Color::FromArgb(0, 0, 255, 0));
    graphics_->FillRectangle(brush, 0, 0, 10, 10);

    const QRgb blended = shown().pixel(pictureBox.topLeft() + QPoint(5, 5));
    QVERIFY2(qAbs(qRed(blended) - 127) <= 1 && qGreen(blended) == 0 && qAbs(qBlue(blended) - 128) <= 1,
             qPrintable(QStringLiteral("%1").arg(blended, 8, 16)));
}

QTEST_MAIN(GraphicsTest)
#include "tst_graphics.moc"
