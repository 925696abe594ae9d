/*
 * Shows the form, blocks in its event loop, then disposes it.
 */
#include "forms/application.h"

#include "forms/form.h"

namespace Forms {

void Application::Run(Form& mainForm)
{
    mainForm.Show();
    RunEventLoop(mainForm);
    mainForm.Dispose();
}

} // namespace Forms
