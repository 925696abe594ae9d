#include "forms/form.h"

#include "forms/dialog_font.h"
#include "forms/native_control.h"
#include "forms/window_classes.h"

#include <algorithm>
#include <cmath>

namespace Forms {
namespace {

constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

int scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

RECT scaled(const RECT& rect, double x, double y)
{
    const int left = scaled(rect.left, x);
    const int top = scaled(rect.top, y);
    return {left, top, left + scaled(rect.right - rect.left, x), top + scaled(rect.bottom - rect.top, y)};
}

// The frame around a client area of the given size.
SIZE frameAround(HWND window, int width, int height)
{
    RECT frame {0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
        static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace

Form::Form() : Control(std::make_unique<NativeControl>(FormClass(), formStyle, WS_EX_CONTROLPARENT))
{
    Native()->Create(nullptr, *this);
}

void Form::SetClientSize(Drawing::Size size)
{
    Native()->bounds = {0, 0, size.Width, size.Height};
    HWND window = Native()->Handle();
    const SIZE frame = frameAround(window, size.Width, size.Height);
    SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowText(std::string_view text)
{
    Native()->ShowText(text);
}

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        ScaleToFont();
        OrderTabStops();
    }
    HWND window = Native()->Handle();
    // The first show of the process takes the show state its starter asked for.
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);
}

// As on Linux: each axis scaled by how the font's cell measures against the layout's,
// then by the screen's dpi, both shrunk evenly where that would not fit the work area, but
// never below the layout's own size.
void Form::ScaleToFont()
{
    const Drawing::Size cell = DialogFontCellAt96Dpi();
    const double byDpi = ScreenDpi() / 96.0;
    double x = byDpi * cell.Width / autoScaleBaseSize_.Width;
    double y = byDpi * cell.Height / autoScaleBaseSize_.Height;
    RECT& client = Native()->bounds;
    RECT workArea {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    HWND window = Native()->Handle();
    const SIZE frame = frameAround(window, 0, 0);
    const double shrink = std::min({1.0, (workArea.right - workArea.left - frame.cx) / (client.right * x),
        (workArea.bottom - workArea.top - frame.cy) / (client.bottom * y)});
    x = std::max(std::min(x, 1.0), x * shrink);
    y = std::max(std::min(y, 1.0), y * shrink);
    for (const auto& child : Controls()) {
        RECT& bounds = child->Native()->bounds;
        bounds = scaled(bounds, x, y);
        SetWindowPos(child->Native()->Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetClientSize(Drawing::Size(scaled(client.right, x), scaled(client.bottom, y)));
}

void Form::OrderTabStops()
{
    std::vector<Control*> tabStops;
    for (const auto& child : Controls()) {
        if (child->Native()->tabStop && child->Native()->takesFocus)
            tabStops.push_back(child.get());
    }
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    NativeControl& native = *Native();
    native.tabOrder.clear();
    for (const Control* stop : tabStops)
        native.tabOrder.push_back(stop->Native()->Handle());
    native.lastFocus = native.tabOrder.empty() ? nullptr : native.tabOrder.front();
}

} // namespace Forms
