/*
 * Starts the program by building the main window and running the application on it.
 */
#include "Form1.h"

#include "forms/application.h"
#include "runtime/entry.h"
#include "runtime/thread.h"

using Runtime::ApartmentState;
using Runtime::Thread;

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* /*lpCmdLine*/, int /*nCmdShow*/)
{
    // Comes before the form, whose constructor already makes a window.
    Thread::CurrentThread().SetApartmentState(ApartmentState::STA);
    Pestrol::Form1 form;
    Forms::Application::Run(form);
    return 0;
}
