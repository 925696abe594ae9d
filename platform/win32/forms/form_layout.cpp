#include "forms/form_layout.h"

#include "forms/control.h"
#include "forms/dialog_font.h"
#include "forms/native_control.h"
#include "runtime/optional_functions.h"

#include <algorithm>
#include <cmath>

namespace Forms {
namespace {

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

} // namespace

// At dpi on Windows 10 and later and Wine, or else at the system's.
SIZE FrameAt(HWND window, int dpi)
{
    RECT frame {0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const auto forDpi = Runtime::OptionalUser32().AdjustWindowRectExForDpi;
    if (!forDpi || !forDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// As on Linux: each axis scaled by how the font's cell measures against the layout's,
// then by the dpi, both shrunk evenly where that would not fit the work area, but never
// below the layout's own size.
Drawing::Size LayOutAtDpi(Control& form, int dpi, HMONITOR monitor)
{
    NativeControl& native = *form.Native();
    MONITORINFO monitorInfo {};
    monitorInfo.cbSize = sizeof monitorInfo;
    GetMonitorInfoW(monitor, &monitorInfo);
    const RECT& workArea = monitorInfo.rcWork;
    const Drawing::Size cell = DialogFontCellAt96Dpi();
    const double byDpi = dpi / 96.0;
    double x = byDpi * cell.Width / native.layoutCell.Width;
    double y = byDpi * cell.Height / native.layoutCell.Height;
    const RECT& client = native.layoutBounds;
    const SIZE frame = FrameAt(native.Handle(), dpi);
    const double shrink = std::min({1.0, (workArea.right - workArea.left - frame.cx) / (client.right * x),
        (workArea.bottom - workArea.top - frame.cy) / (client.bottom * y)});
    x = std::max(std::min(x, 1.0), x * shrink);
    y = std::max(std::min(y, 1.0), y * shrink);
    HFONT font = DialogFontAt(dpi);
    for (const auto& child : form.Controls()) {
        NativeControl& placed = *child->Native();
        placed.bounds = scaled(placed.layoutBounds, x, y);
        const RECT& bounds = placed.bounds;
        SetWindowPos(placed.Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(placed.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    native.dpi = dpi;
    return {scaled(client.right, x), scaled(client.bottom, y)};
}

int DpiOfWindow(HWND window)
{
    const auto forWindow = Runtime::OptionalUser32().GetDpiForWindow;
    const UINT dpi = forWindow ? forWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : ScreenDpi();
}

int LayoutDpiOf(HWND window)
{
    const Control* form = ControlOf(GetAncestor(window, GA_ROOT));
    return form && form->Native()->dpi ? form->Native()->dpi : ScreenDpi();
}

} // namespace Forms
