// Usage: exhausted_form gdi|atoms [after-a-form]
// A program on the layer that, before it makes its form, takes every GDI object or every
// global atom the system gives it, as a program that leaks them would; with after-a-form,
// it has made and disposed of a first form before, as a program that leaks them later in
// its life would have. What it took is given back as the failure's message box is made, so
// that the box shows as on a system with some to spare. The tests under Wine read what the
// program says. Wine keeps a window class's name among the global atoms too: without a first
// form, it is the layer's window class that cannot be had.
#include "forms/application.h"
#include "forms/form.h"
#include "runtime/entry.h"
#include "taken_resources.h"

#include <windows.h>

#include <string_view>

namespace {

bool isMessageBox(const CBT_CREATEWNDW& creation)
{
    const wchar_t* className = creation.lpcs->lpszClass;
    // The system's dialog class, #32770, by its atom or its name.
    return IS_INTRESOURCE(className) ? LOWORD(reinterpret_cast<ULONG_PTR>(className)) == 32770 : lstrcmpiW(className, L"#32770") == 0;
}

} // namespace

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* lpCmdLine, int /*nCmdShow*/)
{
    const std::string_view line = lpCmdLine;
    if (line.ends_with(" after-a-form")) {
        Forms::Form first;
        first.Dispose();
    }
    if (line.starts_with("atoms"))
        TakenResources::TakeEveryGlobalAtom();
    else
        TakenResources::TakeEveryGdiObject();
    TakenResources::GiveBackAt(isMessageBox);
    Forms::Form form;
    form.SetText("Form1");
    Forms::Application::Run(form);
    return 0;
}
