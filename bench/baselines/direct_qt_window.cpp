// The window's nine controls with the same geometry and captions, written straight
// against Qt Widgets, with what Pestrol shows the desktop at start-up: its app id, its
// window offered on the accessibility bus, the fields named by their labels and
// the roles of the window and the picture area. A click on "kresli2" does Pestrol's
// run the way Qt paints: each rectangle with QPainter in the picture area's paintEvent,
// which repaint() calls at once, and a 20 ms pause after each translucent one. As in
// Pestrol, the drawing lasts until the window is next exposed. What Pestrol's platform
// layer costs shows against it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVersionNumber>
#include <QWindow>

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace {

// Each paint for a fill blends that fill onto what the picture area shows; any other
// paint shows it empty. Qt shows an exposed window again from its backing store, where
// the drawing is, so an expose of the window (an event its filter is given) repaints
// the area empty, as Pestrol's drawing is gone once the window is exposed.
class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void Fill(const QRect& area, const QColor& colour)
    {
        pendingArea_ = area;
        pendingColour_ = colour;
        repaint(area);
        pendingArea_ = QRect();
        showsDrawing_ = true;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && showsDrawing_) {
            showsDrawing_ = false;
            update();
        }
        return false;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (pendingArea_.isNull())
            painter.fillRect(event->rect(), palette().window());
        else
            painter.fillRect(pendingArea_, pendingColour_);
    }

private:
    QRect pendingArea_;
    QColor pendingColour_;
    bool showsDrawing_ = false;
};

QWidget* window;
PictureArea* pictureArea;

// As Kernel::Sleep pauses: 20 ms on the monotonic clock, with a timer slack of 1 ns.
void pause20ms()
{
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    end.tv_nsec += 20'000'000;
    if (end.tv_nsec >= 1'000'000'000) {
        end.tv_sec += 1;
        end.tv_nsec -= 1'000'000'000;
    }
    const int slack = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) == EINTR) {
    }
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0UL, 0UL, 0UL);
}

void drawRun()
{
    pictureArea->Fill(QRect(50, 50, 100, 50), QColor(255, 0, 0));
    for (int alpha = 255; alpha >= 0; --alpha) {
        pictureArea->Fill(QRect(75, 75, 100, 50), QColor(70, 180, 0, alpha));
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

void addField(QWidget* parent, const char* caption, int y, int fieldY)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(312, y, 24, 24);
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setGeometry(352, fieldY, 88, 20);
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
    form.resize(712, 558);

    pictureArea = new PictureArea(&form);
    pictureArea->setGeometry(16, 16, 672, 424);
    (new QPushButton(QStringLiteral("kresli"), &form))->setGeometry(24, 472, 216, 32);
    addField(&form, "R", 456, 456);
    addField(&form, "G", 488, 488);
    addField(&form, "B", 528, 528);
    auto* kresli2 = new QPushButton(QStringLiteral("kresli2"), &form);
    kresli2->setGeometry(480, 464, 192, 32);
    QObject::connect(kresli2, &QPushButton::clicked, drawRun);

    form.show();
    form.windowHandle()->installEventFilter(pictureArea);
    return application.exec();
}
