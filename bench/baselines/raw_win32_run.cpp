// The floor of a draw run on Windows: a plain Win32 program with no toolkit. Its window
// has Pestrol's title and client size and the system's nine controls where Form1 puts
// them, in the system's message font, with Pestrol.exe's manifest (raw_win32_run.rc.in)
// but no icon. A click on "kresli2" does exactly a run on the picture box's device
// context: one opaque red FillRect, then the 256 AlphaBlend fills of the run's colour at
// alphas 255 down to 0, each put on screen as Pestrol's are (GdiFlush, and a wait of no
// time for no messages, at which Wine sends the window's pixels to the X server) and
// followed by the pause Kernel::Sleep(20) makes: a timer period of 1 ms for the pause, and
// Sleep again until the performance counter has passed its end.

#include "form1_boxes.h"

#include <windows.h>

#include <timeapi.h>

namespace {

using Form1Boxes::Box;

constexpr int kresli2Id = 2;

struct ChildControl {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD extendedStyle;
    RECT bounds;
    int id;
};

const wchar_t* const pictureBoxClass = L"RawPictureBox";
constexpr DWORD labelStyle = SS_LEFT | SS_NOPREFIX;
constexpr DWORD fieldStyle = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;

constexpr RECT boundsOf(const Box& box)
{
    return {box.x, box.y, box.Right(), box.Bottom()};
}

const ChildControl controls[] = {
    {pictureBoxClass, L"", WS_CLIPCHILDREN, 0, boundsOf(Form1Boxes::PictureBox), 0},
    {L"BUTTON", L"kresli", BS_PUSHBUTTON | WS_TABSTOP, 0, boundsOf(Form1Boxes::Button1), 1},
    {L"STATIC", L"R", labelStyle, 0, boundsOf(Form1Boxes::Label1), 0},
    {L"STATIC", L"G", labelStyle, 0, boundsOf(Form1Boxes::Label2), 0},
    {L"STATIC", L"B", labelStyle, 0, boundsOf(Form1Boxes::Label3), 0},
    {L"EDIT", L"0", fieldStyle, WS_EX_CLIENTEDGE, boundsOf(Form1Boxes::TextR), 0},
    {L"EDIT", L"0", fieldStyle, WS_EX_CLIENTEDGE, boundsOf(Form1Boxes::TextG), 0},
    {L"EDIT", L"0", fieldStyle, WS_EX_CLIENTEDGE, boundsOf(Form1Boxes::TextB), 0},
    {L"BUTTON", L"kresli2", BS_PUSHBUTTON | WS_TABSTOP, 0, boundsOf(Form1Boxes::Button2), kresli2Id},
};

HWND pictureBox;
// A 1 x 1 image of the translucent colour, which AlphaBlend stretches over the rectangle.
HDC pixelDc;

long long performanceCounter()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

void pause20ms()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const long long end = performanceCounter() + (20 * frequency.QuadPart + 999) / 1000;
    timeBeginPeriod(1);
    for (long long left = end - performanceCounter(); left > 0; left = end - performanceCounter())
        Sleep(static_cast<DWORD>((left * 1000 + frequency.QuadPart - 1) / frequency.QuadPart));
    timeEndPeriod(1);
}

void putOnScreen()
{
    GdiFlush();
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, 0, 0);
}

void run()
{
    HDC dc = GetDC(pictureBox);
    const RECT first = boundsOf(Form1Boxes::FirstInPicture);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &first, red);
    DeleteObject(red);
    putOnScreen();
    for (int alpha = 255; alpha >= 0; --alpha) {
        const BLENDFUNCTION blend {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
        const Box& second = Form1Boxes::SecondInPicture;
        AlphaBlend(dc, second.x, second.y, second.width, second.height, pixelDc, 0, 0, 1, 1, blend);
        putOnScreen();
        pause20ms();
    }
    ReleaseDC(pictureBox, dc);
}

void makePixel()
{
    BITMAPINFO info {{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* bits = nullptr;
    pixelDc = CreateCompatibleDC(nullptr);
    SelectObject(pixelDc, CreateDIBSection(pixelDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    *static_cast<UINT32*>(bits) = 70 << 16 | 180 << 8 | 0;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kresli2Id && HIWORD(wParam) == BN_CLICKED) {
        run();
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(HINSTANCE instance, const wchar_t* name)
{
    const WNDCLASSEXW windowClass {sizeof(WNDCLASSEXW), 0, windowProcedure, 0, 0, instance, nullptr, LoadCursorW(nullptr, IDC_ARROW),
                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr, name, nullptr};
    RegisterClassExW(&windowClass);
}

HFONT messageFont()
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const wchar_t* const formClass = L"RawForm";
    registerClass(instance, formClass);
    registerClass(instance, pictureBoxClass);
    constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame = boundsOf(Form1Boxes::Client);
    AdjustWindowRectEx(&frame, formStyle, FALSE, WS_EX_CONTROLPARENT);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, formClass, L"Form1", formStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    const HFONT font = messageFont();
    for (const ChildControl& control : controls) {
        const RECT& at = control.bounds;
        HWND child = CreateWindowExW(control.extendedStyle, control.className, control.text,
                                     control.style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, at.left, at.top, at.right - at.left,
                                     at.bottom - at.top, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.className == pictureBoxClass)
            pictureBox = child;
    }
    makePixel();
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
