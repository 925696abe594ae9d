// Pestrol's picture box and "kresli2", whose click fills one rectangle red, then green,
// then blue, each fill followed by a pause of 1.5 s: a fill that reaches the screen only
// with a later drawing call shows a pause late. The tests under Wine time when each
// colour shows.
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
        picture->SetLocation(Drawing::Point(16, 16));
        picture->SetSize(Drawing::Size(672, 424));
        auto* steps = new Forms::Button();
        steps->SetLocation(Drawing::Point(480, 464));
        steps->SetSize(Drawing::Size(192, 32));
        steps->SetText("kresli2");
        steps->Click += Runtime::EventHandler(this, &FillStepsForm::steps_Click);
        SetClientSize(Drawing::Size(712, 558));
        Controls().Add(steps);
        Controls().Add(picture);
        SetText("Form1");
        graphics_ = picture->CreateGraphics();
    }

private:
    void steps_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/)
    {
        for (const Color color : {Color::FromArgb(255, 0, 0), Color::FromArgb(0, 255, 0), Color::FromArgb(0, 0, 255)}) {
            graphics_->FillRectangle(Drawing::SolidBrush(color), 50, 50, 100, 50);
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
