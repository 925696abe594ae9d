// A Qt window of Pestrol's size with no controls: the floor of the toolkit.

#include "form1_boxes.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(Form1Boxes::Client.width, Form1Boxes::Client.height);
    window.show();
    return application.exec();
}
