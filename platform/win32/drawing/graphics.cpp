#include "drawing/graphics.h"

#include "drawing/solid_brush.h"
#include "forms/form_layout.h"
#include "forms/native_control.h"

#include <windows.h>

namespace Drawing {
namespace {

// Puts what GDI has drawn on screen before the pause that follows a fill. GdiFlush empties
// the thread's batch of GDI calls; a compositing Windows then shows the fill at its next
// frame. Wine draws a window's pixels in its own memory and sends them to the X server
// when the thread next waits; a wait of no time, for no messages, does that and
// dispatches nothing, so the window stays frozen for the rest of a run.
void putOnScreen()
{
    GdiFlush();
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, 0, 0);
}

} // namespace

struct Graphics::State {
    std::shared_ptr<const HWND> control;
    // A 1 x 1 image of the translucent colour, which AlphaBlend stretches over the area.
    HDC pixelDc = nullptr;
    HBITMAP pixel = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    UINT32* pixelBits = nullptr;

    explicit State(std::shared_ptr<const HWND> window) : control(std::move(window))
    {
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 1;
        info.bmiHeader.biHeight = 1;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        pixelDc = CreateCompatibleDC(nullptr);
        pixel = CreateDIBSection(pixelDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixelBits = static_cast<UINT32*>(bits);
        previousBitmap = SelectObject(pixelDc, pixel);
    }
    ~State()
    {
        SelectObject(pixelDc, previousBitmap);
        DeleteObject(pixel);
        DeleteDC(pixelDc);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

Graphics::Graphics(Forms::Control& control) : state_(std::make_unique<State>(control.Native()->SharedHandle())) {}

Graphics::~Graphics() = default;

void Graphics::FillRectangle(const SolidBrush& brush, int x, int y, int width, int height)
{
    HWND window = *state_->control;
    if (!window || !IsWindow(window) || !IsWindowVisible(window) || width <= 0 || height <= 0)
        return;
    const Color color = brush.Color();
    if (color.A() == 0)
        return;
    HDC dc = GetDC(window);
    // The program's pixels are those of a 96 dpi screen; the window's are those of the dpi
    // its form was laid out at.
    const int dpi = Forms::LayoutDpiOf(window);
    RECT area {MulDiv(x, dpi, 96), MulDiv(y, dpi, 96), MulDiv(x + width, dpi, 96), MulDiv(y + height, dpi, 96)};
    RECT client {};
    GetClientRect(window, &client);
    if (IntersectRect(&area, &area, &client)) {
        if (color.A() == 255) {
            HBRUSH solid = CreateSolidBrush(RGB(color.R(), color.G(), color.B()));
            FillRect(dc, &area, solid);
            DeleteObject(solid);
        } else {
            *state_->pixelBits = UINT32(color.R()) << 16 | UINT32(color.G()) << 8 | color.B();
            const BLENDFUNCTION blend {AC_SRC_OVER, 0, color.A(), 0};
            AlphaBlend(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, state_->pixelDc, 0, 0, 1, 1, blend);
        }
    }
    ReleaseDC(window, dc);
    putOnScreen();
}

} // namespace Drawing
