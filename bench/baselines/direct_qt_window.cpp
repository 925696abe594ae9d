// The window's nine controls with the same geometry and captions, written straight
// against Qt Widgets, with what Pestrol shows the desktop at start-up: its app id, its
// window offered on the accessibility bus, the fields named by their labels and
// the roles of the window and the picture area. What Pestrol's platform layer costs
// shows against it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QVersionNumber>

namespace {

QWidget* window;
QWidget* pictureArea;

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

    pictureArea = new QWidget(&form);
    pictureArea->setGeometry(16, 16, 672, 424);
    (new QPushButton(QStringLiteral("kresli"), &form))->setGeometry(24, 472, 216, 32);
    addField(&form, "R", 456, 456);
    addField(&form, "G", 488, 488);
    addField(&form, "B", 528, 528);
    (new QPushButton(QStringLiteral("kresli2"), &form))->setGeometry(480, 464, 192, 32);

    form.show();
    return application.exec();
}
