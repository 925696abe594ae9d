// A program on the layer and its runtime's main whose form's constructor throws what the
// command line names.
#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "runtime/entry.h"
#include "runtime/thread.h"

#include <string_view>

namespace {

class ThrowingForm : public Forms::Form {
public:
    explicit ThrowingForm(std::string_view kind)
    {
        auto* button = new Forms::Button();
        Controls().Add(button);
        if (kind == "add_twice")
            Controls().Add(button);
        throw 42;
    }
};

} // namespace

int WinMain(Runtime::ModuleHandle, Runtime::ModuleHandle, char* lpCmdLine, int)
{
    Runtime::Thread::CurrentThread().SetApartmentState(Runtime::ApartmentState::STA);
    ThrowingForm form(lpCmdLine);
    Forms::Application::Run(form);
    return 0;
}
