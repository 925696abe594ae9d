/*
 * Blocks in Qt's event loop until the application quits.
 */
#include "forms/application.h"

#include <QApplication>

namespace Forms {

void Application::RunEventLoop(Form&)
{
    QApplication::exec();
}

} // namespace Forms
