// The window's nine controls with the same geometry and captions, written straight
// against Qt Widgets, and the same identity for the desktop as Pestrol's: what Pestrol's
// platform layer costs shows against it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main()
{
    char programName[] = "Pestrol";
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pestrol"));

    QWidget window;
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(712, 558);

    (new QWidget(&window))->setGeometry(16, 16, 672, 424);
    (new QPushButton(QStringLiteral("kresli"), &window))->setGeometry(24, 472, 216, 32);
    (new QLabel(QStringLiteral("R"), &window))->setGeometry(312, 456, 24, 24);
    (new QLabel(QStringLiteral("G"), &window))->setGeometry(312, 488, 24, 24);
    (new QLabel(QStringLiteral("B"), &window))->setGeometry(312, 528, 24, 24);
    (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(352, 456, 88, 20);
    (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(352, 488, 88, 20);
    (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(352, 528, 88, 20);
    (new QPushButton(QStringLiteral("kresli2"), &window))->setGeometry(480, 464, 192, 32);

    window.show();
    return application.exec();
}
