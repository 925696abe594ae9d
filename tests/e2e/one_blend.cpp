// Form1's picture box and buttons, where "kresli2" paints one blend instead of a run (see
// one_blend.h), at the alpha from 0 to 255 that the command line gives, and "kresli" blanks
// its own text, which the toolkit then repaints. The draw tests find, click and wait for it
// as they do for Pestrol, on Linux and, as one_blend.exe, under Wine.
#include "one_blend.h"

#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "kernel/sleep.h"
#include "runtime/entry.h"

#include <memory>
#include <string>

namespace {

using Drawing::Color;
using Drawing::SolidBrush;

class BlendForm : public Forms::Form {
public:
    explicit BlendForm(int alpha) : alpha_(alpha)
    {
        auto* picture = new Forms::PictureBox();
        blank_ = new Forms::Button();
        auto* blend = new Forms::Button();
        place(*picture, Form1Boxes::PictureBox);
        place(*blank_, Form1Boxes::Button1);
        place(*blend, Form1Boxes::Button2);
        blank_->SetText("kresli");
        blank_->Click += Runtime::EventHandler(this, &BlendForm::blank_Click);
        blend->SetText("kresli2");
        blend->Click += Runtime::EventHandler(this, &BlendForm::blend_Click);
        SetClientSize(Drawing::Size(Form1Boxes::Client.width, Form1Boxes::Client.height));
        SetText("Form1");
        graphics_ = picture->CreateGraphics();
    }

private:
    void place(Forms::Control& control, const Form1Boxes::Box& box)
    {
        control.SetLocation(Drawing::Point(box.x, box.y));
        control.SetSize(Drawing::Size(box.width, box.height));
        Controls().Add(&control);
    }

    void fill(Color color, const Form1Boxes::Box& box)
    {
        graphics_->FillRectangle(SolidBrush(color), box.x, box.y, box.width, box.height);
    }

    void blank_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/) { blank_->SetText(""); }

    void blend_Click(Runtime::Object* /*sender*/, const Runtime::EventArgs& /*e*/)
    {
        fill(Color::FromArgb(255, 0, 0), OneBlend::RedRectangle);
        fill(Color::FromArgb(alpha_, 70, 180, 0), OneBlend::GreenRectangle);
        Kernel::Sleep(OneBlend::PauseMs);
    }

    int alpha_;
    Forms::Button* blank_;
    std::unique_ptr<Drawing::Graphics> graphics_;
};

} // namespace

int WinMain(Runtime::ModuleHandle /*hInstance*/, Runtime::ModuleHandle /*hPrevInstance*/, char* lpCmdLine, int /*nCmdShow*/)
{
    BlendForm form(std::stoi(lpCmdLine));
    Forms::Application::Run(form);
    return 0;
}
