// The window's nine controls with the same geometry and captions, written straight
// against Qt Widgets, with what Pestrol shows the desktop at start-up: its app id, its
// window offered on the accessibility bus, the fields named by their labels and
// the roles of the window and the picture area. A click on "kresli2" does Pestrol's
// run the way Qt paints: each rectangle with QPainter in a paint event of the picture
// area, which repaint() sends at once, and a 20 ms pause after each translucent one. As in
// Pestrol, the drawing lasts until the window is next exposed. What Pestrol's platform
// layer costs shows against it.

#include "form1_boxes.h"
#include "plain_pause.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVersionNumber>
#include <QWindow>

#include <sys/prctl.h>

#include <cstdlib>

namespace {

constexpr QRect rectOf(const Form1Boxes::Box& box)
{
    return {box.x, box.y, box.width, box.height};
}

// Paints the run's fills in the picture area's paint events: each paint for a fill blends
// that fill onto what the area shows. Qt shows an exposed window again from its backing
// store, where the drawing is, so an expose of the window repaints the area empty, as
// Pestrol's drawing is gone once the window is exposed. An event filter rather than a
// widget class of its own, whose virtual functions the dynamic loader would bind at
// start-up.
class PictureAreaPainter : public QObject {
public:
    explicit PictureAreaPainter(QWidget* area) : QObject(area), area_(area) { area->installEventFilter(this); }

    void Fill(const QRect& rectangle, const QColor& colour)
    {
        pendingRectangle_ = rectangle;
        pendingColour_ = colour;
        // Opaque for the fill's own paint only, so that Qt paints nothing beneath it.
        area_->setAttribute(Qt::WA_OpaquePaintEvent);
        area_->repaint(rectangle);
        area_->setAttribute(Qt::WA_OpaquePaintEvent, false);
        pendingRectangle_ = QRect();
        showsDrawing_ = true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == area_ && event->type() == QEvent::Paint && !pendingRectangle_.isNull()) {
            QPainter(area_).fillRect(pendingRectangle_, pendingColour_);
            return true;
        }
        if (event->type() == QEvent::Expose && showsDrawing_) {
            showsDrawing_ = false;
            area_->update();
        }
        return false;
    }

private:
    QWidget* area_;
    QRect pendingRectangle_;
    QColor pendingColour_;
    bool showsDrawing_ = false;
};

QWidget* window;
QWidget* pictureArea;
PictureAreaPainter* painter;

// As Kernel::Sleep pauses: 20 ms on the monotonic clock, with a timer slack of 1 ns.
void pause20ms()
{
    const int slack = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    Pause20ms();
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0UL, 0UL, 0UL);
}

void drawRun()
{
    painter->Fill(rectOf(Form1Boxes::FirstInPicture), QColor(255, 0, 0));
    for (int alpha = 255; alpha >= 0; --alpha) {
        painter->Fill(rectOf(Form1Boxes::SecondInPicture), QColor(70, 180, 0, alpha));
        pause20ms();
    }
}

QAccessibleInterface* accessibleByRole(const QString&, QObject* object)
{
    if (object == window)
        return new QAccessibleWidget(window, QAccessible::Window);
    if (object == pictureArea)
        return new QAccessibleWidget(pictureArea, QAccessible::Graphic);
    return nullptr;
}

void addField(QWidget* parent, const char* caption, const Form1Boxes::Box& labelBox, const Form1Boxes::Box& fieldBox)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(rectOf(labelBox));
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setGeometry(rectOf(fieldBox));
    label->setBuddy(field);
}

} // namespace

int main()
{
    char programName[] = "Pestrol";
    int argc = 1;
    char* argv[] = {programName, nullptr};
    // As Pestrol: a Qt older than 6.8 looks for a screen reader only as it starts.
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pestrol"));
    QAccessible::installFactory(accessibleByRole);

    QWidget form;
    window = &form;
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Form1"));
    form.resize(rectOf(Form1Boxes::Client).size());

    pictureArea = new QWidget(&form);
    pictureArea->setGeometry(rectOf(Form1Boxes::PictureBox));
    painter = new PictureAreaPainter(pictureArea);
    (new QPushButton(QStringLiteral("kresli"), &form))->setGeometry(rectOf(Form1Boxes::Button1));
    addField(&form, "R", Form1Boxes::Label1, Form1Boxes::TextR);
    addField(&form, "G", Form1Boxes::Label2, Form1Boxes::TextG);
    addField(&form, "B", Form1Boxes::Label3, Form1Boxes::TextB);
    auto* kresli2 = new QPushButton(QStringLiteral("kresli2"), &form);
    kresli2->setGeometry(rectOf(Form1Boxes::Button2));
    QObject::connect(kresli2, &QPushButton::clicked, drawRun);

    form.show();
    form.windowHandle()->installEventFilter(painter);
    const int status = application.exec();
    // Ends as Pestrol does on Wayland: there Qt's teardown can hang, on Qt 6.4 and 6.8.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(status);
    return status;
}
