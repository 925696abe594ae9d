// Pestrol's picture box and "kresli2", whose click fills one rectangle red, then green,
// then blue, each fill followed by a pause of 1.5 s: a fill that reaches the screen only
// with a later drawing call shows a pause late. The tests under Wine time when each
// colour shows.
#include "form1_boxes.h"

#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "kernel/sleep.h"
#include "runtime/entry.h"

#include <memory>

namespace {

using Drawing::Color;

class FillStepsForm : public Forms::Form {
public:
    FillStepsForm()
    {
        auto* picture = new Forms::PictureBox();
        place(*picture, Form1Boxes::PictureBox);
        auto* steps = new Forms::Button();
        place(*steps, Form1Boxes::Button2);
        steps->SetText("kresli2");
        steps->Click += Runtime::EventHandler(this, &FillStepsForm::steps_Click);
        SetClientSize(Drawing::Size(Form1Boxes::Client.width, Form1Boxes::Client.height));
        Controls().Add(steps);
        Controls().Add(picture);
        SetText("Form1");
        graphics_ = picture->CreateGraphics();
    }

private:
    static void place(Forms::Control& control, const Form1Boxes::Box& box)
    {
        control.SetLocation(Drawing::Point(box.x, box.y));
        control.SetSize(Drawing::Size(box.width, box.height));
    }

    void steps_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/)
    {
        for (const Color color : {Color::FromArgb(255, 0, 0), Color::FromArgb(0, 255, 0), Color::FromArgb(0, 0, 255)}) {
            const Form1Boxes::Box& first = Form1Boxes::FirstInPicture;
            graphics_->FillRectangle(Drawing::SolidBrush(color), first.x, first.y, first.width, first.height);
            Kernel::Sleep(1500);
        }
    }

    std::unique_ptr<Drawing::Graphics> graphics_;
};

} // namespace

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* /*lpCmdLine*/, int /*nCmdShow*/)
{
    FillStepsForm form;
    Forms::Application::Run(form);
    return 0;
}
