// The picture a run leaves, painted by the system itself: a plain Windows program, on no
// layer of ours, with one per-monitor DPI aware window "Form1" of Pestrol's client size at
// its dpi, whose WM_PAINT fills the run's two rectangles, opaque red and then opaque green.
// It draws in the 96 dpi pixels of Pestrol's layout through a mapping mode that scales them
// to the window's dpi, so that GDI, not the program, decides where each edge lands. The
// draw tests under Wine compare Pestrol's picture with this one, read from the same server
// at the same dpi.
#include "form1_boxes.h"

#include <windows.h>

namespace {

void fill(HDC dc, const Form1Boxes::Box& box, COLORREF color)
{
    const RECT area {box.x, box.y, box.x + box.width, box.y + box.height};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI, nullptr);
    SetViewportExtEx(dc, dpi, dpi, nullptr);
    fill(dc, Form1Boxes::First, RGB(255, 0, 0));
    fill(dc, Form1Boxes::Second, RGB(70, 180, 0));
    EndPaint(window, &paint);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Pestrol's client size at the window's dpi, with the frame around it.
void sizeLikePestrol(HWND window)
{
    const UINT dpi = GetDpiForWindow(window);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    RECT frame {0, 0, MulDiv(Form1Boxes::Client.width, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
        MulDiv(Form1Boxes::Client.height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show)
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The background of Pestrol's form and picture box.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"SystemPaintedRun";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Form1", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    sizeLikePestrol(window);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
