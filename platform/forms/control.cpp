#include "forms/control.h"

#include "drawing/graphics.h"
#include "forms/native_control.h"

namespace Forms {

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

Control::~Control()
{
    DeleteChildrenThenWindow();
}

void Control::SetTabIndex(int tabIndex)
{
    tabIndex_ = tabIndex;
}

void Control::SetText(std::string_view text)
{
    ShowText(text);
}

void Control::ShowText(std::string_view) {}

void Control::SuspendLayout()
{
    if (layoutSuspensions_++ == 0)
        HoldRepainting();
}

void Control::ResumeLayout(bool performLayout)
{
    if (layoutSuspensions_ == 0 || --layoutSuspensions_ > 0)
        return;
    ResumeRepainting(performLayout);
}

std::unique_ptr<Drawing::Graphics> Control::CreateGraphics()
{
    return std::make_unique<Drawing::Graphics>(*this);
}

void Control::Dispose(bool disposing)
{
    if (disposing)
        DeleteChildrenThenWindow();
}

void Control::DeleteChildrenThenWindow()
{
    // Qt deletes the child windows a window still has when it is deleted, as DestroyWindow
    // destroys them; the children's windows are theirs, so they go first and Qt finds none
    // of them.
    controls_.Clear();
    native_.reset();
}

} // namespace Forms
