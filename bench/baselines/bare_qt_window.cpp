// A Qt window of Pestrol's size with no controls: the floor of the toolkit.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(712, 558);
    window.show();
    return application.exec();
}
