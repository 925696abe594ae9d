// Usage: gdi_exhausted_click make|fill
// Pestrol's window with its picture area and "kresli2", whose Click handler first takes
// every GDI object the process can have, as a program that leaks them would, and then,
// with make, asks for a Graphics and fills translucent, or, with fill, fills opaque with
// the Graphics made with the window, as Pestrol's is. The tests under Wine click it and
// read what the program says. The objects are given back as the failure's message box is
// made, so that the box is laid out as on a system with objects to spare; nothing else is
// made after them.
#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "form1_boxes.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "runtime/entry.h"
#include "taken_resources.h"

#include <windows.h>

#include <memory>
#include <string_view>

namespace {

bool anyWindow(const CBT_CREATEWNDW& /*creation*/)
{
    return true;
}

Forms::Control* placed(Forms::Control* control, const Form1Boxes::Box& box, std::string_view name)
{
    control->SetLocation(Drawing::Point(box.x, box.y));
    control->SetSize(Drawing::Size(box.width, box.height));
    control->SetName(name);
    return control;
}

class GdiExhaustedForm : public Forms::Form {
public:
    explicit GdiExhaustedForm(std::string_view when) : makeOnClick_(when == "make")
    {
        pictureBox_ = new Forms::PictureBox();
        auto* button = new Forms::Button();
        button->SetText("kresli2");
        button->Click += Runtime::EventHandler(this, &GdiExhaustedForm::button_Click);
        SetClientSize(Drawing::Size(Form1Boxes::Client.width, Form1Boxes::Client.height));
        Controls().Add(placed(pictureBox_, Form1Boxes::PictureBox, "pictureBox1"));
        Controls().Add(placed(button, Form1Boxes::Button2, "button2"));
        SetText("Form1");
        if (!makeOnClick_)
            graphics_ = pictureBox_->CreateGraphics();
    }

private:
    void button_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/)
    {
        TakenResources::TakeEveryGdiObject();
        TakenResources::GiveBackAt(anyWindow);
        if (makeOnClick_) {
            graphics_ = pictureBox_->CreateGraphics();
            graphics_->FillRectangle(Drawing::SolidBrush(Drawing::Color::FromArgb(128, 0, 255, 0)), 75, 75, 100, 50);
        } else {
            graphics_->FillRectangle(Drawing::SolidBrush(Drawing::Color::Red), 50, 50, 100, 50);
        }
    }

    bool makeOnClick_;
    Forms::PictureBox* pictureBox_;
    std::unique_ptr<Drawing::Graphics> graphics_;
};

} // namespace

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* lpCmdLine, int /*nCmdShow*/)
{
    GdiExhaustedForm form(lpCmdLine);
    Forms::Application::Run(form);
    return 0;
}
