#include "forms/control.h"

#include "forms/dialog_font.h"
#include "forms/native_control.h"
#include "runtime/failure_exit.h"
#include "runtime/wide_text.h"

#include <stdexcept>

namespace Forms {
namespace {

constexpr wchar_t controlProperty[] = L"Pestrol.Control";

} // namespace

NativeControl::~NativeControl()
{
    // A parent's window takes its children's with it when the user closes it.
    if (*handle_ && IsWindow(*handle_)) {
        // Removed first, so that messages sent during destruction no longer lead ControlOf to this
        // control.
        RemovePropW(*handle_, controlProperty);
        DestroyWindow(*handle_);
    }
    *handle_ = nullptr;
}

void NativeControl::Create(HWND parent, Control& control)
{
    const DWORD style = style_ | (parent ? WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE : 0) | (parent && tabStop && takesFocus ? WS_TABSTOP : 0);
    RECT frame = bounds;
    if (!parent)
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle_);
    const int x = parent ? frame.left : CW_USEDEFAULT;
    const int y = parent ? frame.top : CW_USEDEFAULT;
    HWND window = CreateWindowExW(extendedStyle_, className_, text.c_str(), style, x, y, frame.right - frame.left, frame.bottom - frame.top,
        parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("CreateWindowExW failed for the control \"" + name + "\"");
    *handle_ = window;
    // Without the property the layer's procedure would not find the control: its clicks,
    // focus and layout would be lost without a word. A form's window is made by its
    // constructor, before the form can have a name: the class names it then.
    if (!SetPropW(window, controlProperty, &control)) {
        const std::string described = name.empty() ? "a window of the class \"" + Runtime::Narrow(className_) + "\"" : "the control \"" + name + "\"";
        Runtime::EndOnFailure("SetPropW failed for " + described);
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
}

void NativeControl::ShowText(std::string_view utf8)
{
    text = Runtime::Wide(utf8);
    if (Handle())
        SetWindowTextW(Handle(), text.c_str());
}

Control* ControlOf(HWND window)
{
    // Null for a window without the property; callers must allow for that.
    return static_cast<Control*>(GetPropW(window, controlProperty));
}

void Control::SetLocation(Drawing::Point location)
{
    RECT& bounds = native_->bounds;
    // Moves the rectangle without resizing it: (10,20)-(110,50) sent to (30,20) is offset by 20
    // and 0, giving (30,20)-(130,50).
    OffsetRect(&bounds, location.X - bounds.left, location.Y - bounds.top);
    if (HWND window = native_->Handle())
        SetWindowPos(window, nullptr, location.X, location.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetSize(Drawing::Size size)
{
    RECT& bounds = native_->bounds;
    bounds.right = bounds.left + size.Width;
    bounds.bottom = bounds.top + size.Height;
    if (HWND window = native_->Handle())
        SetWindowPos(window, nullptr, 0, 0, size.Width, size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetName(std::string_view name)
{
    native_->name = name;
}

void Control::SetTabStop(bool tabStop)
{
    native_->tabStop = tabStop;
    if (HWND window = native_->Handle()) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        SetWindowLongPtrW(window, GWL_STYLE, tabStop && native_->takesFocus ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

bool Control::StopsOnTab() const
{
    return native_->tabStop && native_->takesFocus;
}

void Control::ShowBehindSiblingsIn(Control& owner)
{
    const auto create = [](auto& self, Control& control, HWND parent) -> void {
        control.native_->Create(parent, control);
        // Each new window goes to the bottom, so controls created earlier stay in front of later
        // ones.
        SetWindowPos(control.native_->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        for (const auto& child : control.controls_)
            self(self, *child, control.native_->Handle());
    };
    if (HWND parent = owner.native_->Handle())
        create(create, *this, parent);
}

// A window not yet shown has nothing to hold back, and WM_SETREDRAW would show it.
void Control::HoldRepainting()
{
    HWND window = native_->Handle();
    if (window && IsWindowVisible(window)) {
        SendMessageW(window, WM_SETREDRAW, FALSE, 0);
        native_->redrawHeld = true;
    }
}

void Control::ResumeRepainting(bool performLayout)
{
    if (!native_->redrawHeld)
        return;
    native_->redrawHeld = false;
    SendMessageW(native_->Handle(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(native_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | (performLayout ? RDW_ERASE : 0));
}

} // namespace Forms
