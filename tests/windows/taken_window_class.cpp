// A program on the layer that registers a window class of the layer's name, PestrolForm,
// itself before it makes a form: the tests under Wine read what the program says.
#include "forms/application.h"
#include "forms/form.h"
#include "runtime/entry.h"

#include <windows.h>

int WinMain(Runtime::ModuleHandle hInstance, Runtime::ModuleHandle /*hPrevInstance*/, char* /*lpCmdLine*/, int /*nCmdShow*/)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = hInstance;
    windowClass.lpszClassName = L"PestrolForm";
    if (!RegisterClassExW(&windowClass))
        return 2;
    Forms::Form form;
    form.SetText("Form1");
    Forms::Application::Run(form);
    return 0;
}
