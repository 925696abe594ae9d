// Pestrol's window with "kresli2" alone, whose Click handler throws a std::runtime_error:
// the tests under Wine click it and read what the program says.
#include "form1_boxes.h"

#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "runtime/entry.h"

#include <stdexcept>

namespace {

class ThrowingClickForm : public Forms::Form {
public:
    ThrowingClickForm()
    {
        auto* thrower = new Forms::Button();
        thrower->SetLocation(Drawing::Point(Form1Boxes::Button2.x, Form1Boxes::Button2.y));
        thrower->SetSize(Drawing::Size(Form1Boxes::Button2.width, Form1Boxes::Button2.height));
        thrower->SetName("thrower");
        thrower->SetText("kresli2");
        thrower->Click += Runtime::EventHandler(this, &ThrowingClickForm::thrower_Click);
        SetClientSize(Drawing::Size(Form1Boxes::Client.width, Form1Boxes::Client.height));
        Controls().Add(thrower);
        SetText("Form1");
    }

private:
    void thrower_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/) { throw std::runtime_error("the picture is lost"); }
};

} // namespace

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* /*lpCmdLine*/, int /*nCmdShow*/)
{
    ThrowingClickForm form;
    Forms::Application::Run(form);
    return 0;
}
