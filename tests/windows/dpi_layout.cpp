// Shows Pestrol's window and prints where its controls are and in which font, one line each
// in z-order: "class left top width height font-height font-face", to standard error, then
// where the picture box's first rectangle lands, as "fill left top width height" of its red
// pixels. With a dpi as its argument, the window is first moved, as far as it can tell, to a
// monitor of that dpi: it gets WM_DPICHANGED, with its frame scaled to that dpi as the place
// suggested.
#include "Form1.h"
#include "drawing/color.h"
#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/native_control.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

Forms::Control& pictureBoxOf(Pestrol::Form1& form)
{
    for (const auto& control : form.Controls()) {
        if (control->Native()->name == "pictureBox1")
            return *control;
    }
    std::fprintf(stderr, "Form1 has no pictureBox1\n");
    std::exit(1);
}

// Fills Form1's first rectangle, opaque red, and prints the extent of the red it left in the
// picture box, read from a copy of its pixels.
void printFill(Forms::Control& pictureBox, Drawing::Graphics& graphics)
{
    graphics.FillRectangle(Drawing::SolidBrush(Drawing::Color::FromArgb(255, 0, 0)), 50, 50, 100, 50);
    HWND window = pictureBox.Native()->Handle();
    RECT client {};
    GetClientRect(window, &client);
    BITMAPINFO info {};
    info.bmiHeader = {sizeof info.bmiHeader, client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC copyDc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(copyDc, copy);
    HDC dc = GetDC(window);
    BitBlt(copyDc, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    GdiFlush();
    const auto* pixels = static_cast<const UINT32*>(bits);
    RECT red {client.right, client.bottom, 0, 0};
    for (LONG y = 0; y < client.bottom; ++y) {
        for (LONG x = 0; x < client.right; ++x) {
            if ((pixels[y * client.right + x] & 0xffffff) == 0xff0000)
                red = {std::min(red.left, x), std::min(red.top, y), std::max(red.right, x + 1), std::max(red.bottom, y + 1)};
        }
    }
    SelectObject(copyDc, previous);
    DeleteDC(copyDc);
    DeleteObject(copy);
    std::fprintf(stderr, "fill %ld %ld %ld %ld\n", red.left, red.top, red.right - red.left, red.bottom - red.top);
}

} // namespace

int main(int argc, char** argv)
{
    Pestrol::Form1 form;
    form.Show();
    HWND window = form.Native()->Handle();
    // Made before any move, as Form1 makes its own.
    Forms::Control& pictureBox = pictureBoxOf(form);
    const std::unique_ptr<Drawing::Graphics> graphics = pictureBox.CreateGraphics();
    if (argc > 1) {
        const int dpi = std::atoi(argv[1]);
        RECT suggested {};
        GetWindowRect(window, &suggested);
        suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, dpi, 96);
        suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, dpi, 96);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    // Lines end in a line feed alone, as on the test's side.
    _setmode(_fileno(stderr), _O_BINARY);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[64] {};
        GetClassNameW(child, className, 64);
        RECT place {};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        LOGFONTW font {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), sizeof font, &font);
        std::fprintf(stderr, "%ls %ld %ld %ld %ld %ld %ls\n", className, place.left, place.top, place.right - place.left, place.bottom - place.top,
            font.lfHeight, font.lfFaceName);
    }
    printFill(pictureBox, *graphics);
    return 0;
}
