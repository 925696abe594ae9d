/*
 * Shows the main form, runs the event loop until it ends, then disposes the form.
 */
#include "forms/application.h"

#include "forms/form.h"

#include <QApplication>

namespace Forms {

void Application::Run(Form& mainForm)
{
    mainForm.Show();
    QApplication::exec();
    mainForm.Dispose();
}

} // namespace Forms
