#include "forms/native_control.h"

#include "forms/click.h"
#include "forms/form_layout.h"

namespace Forms {
namespace {

// The focus goes back to where it was when the window was last active, as in the system's
// dialogs; the first time, that is the first tab stop.
void keepFocus(HWND window, bool activated)
{
    Control* form = ControlOf(window);
    if (!form)
        return;
    NativeControl& native = *form->Native();
    if (!activated) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus))
            native.lastFocus = focus;
    } else if (native.lastFocus && IsWindow(native.lastFocus)) {
        SetFocus(native.lastFocus);
    }
}

// On a monitor of another dpi the window takes the place the system suggests, and its
// controls are laid out and given their font again as a window started there would be. The
// picture area is cleared with the rest, as by any repaint. A form not shown yet is laid
// out when it is.
void layOutAgain(HWND window, int dpi, const RECT& suggested)
{
    Control* form = ControlOf(window);
    if (form && LaidOutDpi(window))
        LayOutAtDpi(*form, dpi, MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left, suggested.bottom - suggested.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

} // namespace

LRESULT CALLBACK LayerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam) {
            if (Control* button = ControlOf(reinterpret_cast<HWND>(lParam)))
                RaiseClick(*button, button->Native()->name);
        }
        return 0;
    case WM_ACTIVATE:
        keepFocus(window, LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DPICHANGED:
        layOutAgain(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace Forms
