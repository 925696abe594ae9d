#include "forms/form.h"

#include "forms/form_layout.h"
#include "forms/label_pairing.h"
#include "forms/native_control.h"
#include "forms/window_classes.h"

namespace Forms {
namespace {

constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

} // namespace

Form::Form() : Control(std::make_unique<NativeControl>(FormClass(), formStyle, WS_EX_CONTROLPARENT))
{
    Native()->Create(nullptr, *this);
}

void Form::SetClientSize(Drawing::Size size)
{
    // The origin is zero, so right and bottom are the client width and height that LayOutAtDpi
    // reads.
    Native()->bounds = {0, 0, size.Width, size.Height};
    HWND window = Native()->Handle();
    // SetWindowPos takes the outer size, so the frame is added to the client size.
    const SIZE frame = FrameAt(window, DpiOfWindow(window));
    SetWindowPos(window, nullptr, 0, 0, size.Width + frame.cx, size.Height + frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowText(std::string_view text)
{
    Native()->ShowText(text);
}

void Form::ShowOnScreen()
{
    HWND window = Native()->Handle();
    // The first show of the process takes the show state its starter asked for.
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);
}

// The layout as given is kept, for each change of dpi to start from.
void Form::ScaleToFont()
{
    NativeControl& native = *Native();
    native.layoutCell = autoScaleBaseSize_;
    native.layoutBounds = native.bounds;
    // Copied before LayOutAtDpi overwrites bounds, or a later change of dpi would scale sizes
    // already scaled.
    for (const auto& child : Controls())
        child->Native()->layoutBounds = child->Native()->bounds;
    HWND window = native.Handle();
    SetClientSize(LayOutAtDpi(*this, DpiOfWindow(window), MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)));
}

void Form::FollowTabOrder(const std::vector<Control*>& tabStops)
{
    NativeControl& native = *Native();
    native.tabOrder.clear();
    for (const Control* stop : tabStops)
        native.tabOrder.push_back(stop->Native()->Handle());
    native.lastFocus = native.tabOrder.empty() ? nullptr : native.tabOrder.front();
}

void Form::NameFieldsAfterLabels()
{
    PairFieldsWithLabels(*this);
}

} // namespace Forms
