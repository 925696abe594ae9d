// Shows Pestrol's window and prints where its controls are and in which font, one line each
// in z-order: "class left top width height font-height font-face", to standard error. With a
// dpi as its argument, the window is first moved, as far as it can tell, to a monitor of
// that dpi: it gets WM_DPICHANGED, with its frame scaled to that dpi as the place suggested.
#include "Form1.h"
#include "forms/native_control.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    Pestrol::Form1 form;
    form.Show();
    HWND window = form.Native()->Handle();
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
    return 0;
}
