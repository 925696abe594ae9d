/*
 * Shows the main window, blocks in Qt's event loop, then disposes the window.
 */
#include "platform/forms/application.h"

#include "platform/forms/form.h"

#include <QApplication>

namespace Forms {

void Application::Run(Form& mainForm)
{
    mainForm.Show();
    QApplication::exec();
    mainForm.Dispose();
}

} // namespace Forms
