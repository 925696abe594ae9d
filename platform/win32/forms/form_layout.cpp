#include "forms/form_layout.h"

#include "forms/control.h"
#include "forms/dialog_font.h"
#include "forms/layout_scale.h"
#include "forms/native_control.h"
#include "forms/window_classes.h"
#include "runtime/failure_exit.h"
#include "runtime/optional_functions.h"

#include <cwchar>

namespace Forms {
namespace {

RECT scaled(const RECT& rect, const LayoutScale& scale)
{
    const Drawing::Point location = scale.Scaled(Drawing::Point {rect.left, rect.top});
    const Drawing::Size size = scale.Scaled(Drawing::Size {rect.right - rect.left, rect.bottom - rect.top});
    return {location.X, location.Y, location.X + size.Width, location.Y + size.Height};
}

// The monitor's work area, or the primary monitor's where that monitor has gone since it
// was found, as one unplugged in between.
RECT workAreaOf(HMONITOR monitor)
{
    MONITORINFO monitorInfo {};
    monitorInfo.cbSize = sizeof monitorInfo;
    if (GetMonitorInfoW(monitor, &monitorInfo))
        return monitorInfo.rcWork;
    RECT primary {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0))
        Runtime::EndOnFailure("cannot fit the form to the screen: GetMonitorInfoW and SystemParametersInfoW failed");
    return primary;
}

} // namespace

// At dpi on Windows 10 and later and Wine, or else at the system's.
SIZE FrameAt(HWND window, int dpi)
{
    RECT frame {0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const auto forDpi = Runtime::OptionalUser32().AdjustWindowRectExForDpi;
    const bool atDpi = forDpi && forDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi));
    if (!atDpi && !AdjustWindowRectEx(&frame, style, FALSE, extendedStyle))
        Runtime::EndOnFailure("cannot size the form's frame: AdjustWindowRectEx failed");
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// As on Linux: each axis scaled by how the font's cell measures against the layout's,
// then by the dpi, both shrunk evenly where that would not fit the work area, but never
// below the layout's own size.
Drawing::Size LayOutAtDpi(Control& form, int dpi, HMONITOR monitor)
{
    NativeControl& native = *form.Native();
    const RECT workArea = workAreaOf(monitor);
    const LayoutScale byFontAndDpi = LayoutScale::BetweenCells(native.layoutCell, DialogFontCellAt96Dpi(), dpi / 96.0);
    const Drawing::Size client {native.layoutBounds.right, native.layoutBounds.bottom};
    const SIZE frame = FrameAt(native.Handle(), dpi);
    const Drawing::Size available {workArea.right - workArea.left - frame.cx, workArea.bottom - workArea.top - frame.cy};
    const LayoutScale scale = byFontAndDpi.FittedInto(client, available);
    HFONT font = DialogFontAt(dpi);
    for (const auto& child : form.Controls()) {
        NativeControl& placed = *child->Native();
        placed.bounds = scaled(placed.layoutBounds, scale);
        const RECT& bounds = placed.bounds;
        SetWindowPos(placed.Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(placed.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    SetWindowLongPtrW(native.Handle(), FormLayoutDpiOffset, dpi);
    return scale.Scaled(client);
}

int DpiOfWindow(HWND window)
{
    const auto forWindow = Runtime::OptionalUser32().GetDpiForWindow;
    const UINT dpi = forWindow ? forWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : ScreenDpi();
}

int LaidOutDpi(HWND form)
{
    wchar_t className[16] {};
    if (!GetClassNameW(form, className, 16) || std::wcscmp(className, FormClass()) != 0)
        return 0;
    return static_cast<int>(GetWindowLongPtrW(form, FormLayoutDpiOffset));
}

int LayoutDpiOf(HWND window)
{
    const int dpi = LaidOutDpi(GetAncestor(window, GA_ROOT));
    return dpi ? dpi : ScreenDpi();
}

} // namespace Forms
