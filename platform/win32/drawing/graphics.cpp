#include "drawing/graphics.h"

#include "drawing/solid_brush.h"
#include "forms/form_layout.h"
#include "forms/native_control.h"
#include "runtime/error_or.h"
#include "runtime/failure_exit.h"

#include <windows.h>

#include <string>

namespace Drawing {
namespace {

// Puts what GDI has drawn on screen before the pause that follows a fill. GdiFlush empties
// the thread's batch of GDI calls; a compositing Windows then shows the fill at its next
// frame. Wine draws a window's pixels in its own memory and sends them to the X server
// when the thread next waits; a wait of no time, for no messages, does that and
// dispatches nothing, so the window stays frozen for the rest of a run.
bool putOnScreen()
{
    const bool drawn = GdiFlush();
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, 0, 0);
    return drawn;
}

// A 1 x 1 image of the translucent colour, selected into a memory device context of its
// own, which AlphaBlend stretches over the area.
struct BlendSource {
    HBITMAP bitmap = nullptr;
    UINT32* pixel = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previousBitmap = nullptr;
};

// Fails with the GDI call that failed, as when the process has no GDI objects left.
Runtime::ErrorOr<BlendSource> makeBlendSource()
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    BlendSource source;
    void* bits = nullptr;
    source.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!source.bitmap)
        return Runtime::Failure {"CreateDIBSection failed"};
    source.pixel = static_cast<UINT32*>(bits);
    source.dc = CreateCompatibleDC(nullptr);
    if (!source.dc) {
        DeleteObject(source.bitmap);
        return Runtime::Failure {"CreateCompatibleDC failed"};
    }
    source.previousBitmap = SelectObject(source.dc, source.bitmap);
    if (!source.previousBitmap) {
        DeleteDC(source.dc);
        DeleteObject(source.bitmap);
        return Runtime::Failure {"SelectObject failed"};
    }
    return source;
}

} // namespace

struct Graphics::State {
    std::shared_ptr<const HWND> control;
    std::string controlName;
    BlendSource blendSource;

    State(std::shared_ptr<const HWND> window, std::string name) : control(std::move(window)), controlName(std::move(name))
    {
        Runtime::ErrorOr<BlendSource> made = makeBlendSource();
        if (!made)
            CannotDraw(made.Reason());
        blendSource = *made;
    }
    ~State()
    {
        SelectObject(blendSource.dc, blendSource.previousBitmap);
        DeleteObject(blendSource.bitmap);
        DeleteDC(blendSource.dc);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Graphics promises that each fill is on screen when it returns, and cannot keep it.
    [[noreturn]] void CannotDraw(const std::string& reason) const
    {
        Runtime::EndOnFailure("cannot draw in the control \"" + controlName + "\": " + reason);
    }
};

Graphics::Graphics(Forms::Control& control)
    : state_(std::make_unique<State>(control.Native()->SharedHandle(), control.Native()->name))
{
}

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
    if (!dc)
        state_->CannotDraw("GetDC failed");
    // The program's pixels are those of a 96 dpi screen; the window's are those of the dpi
    // its form was laid out at.
    const int dpi = Forms::LayoutDpiOf(window);
    RECT area {MulDiv(x, dpi, 96), MulDiv(y, dpi, 96), MulDiv(x + width, dpi, 96), MulDiv(y + height, dpi, 96)};
    RECT client {};
    GetClientRect(window, &client);
    if (IntersectRect(&area, &area, &client)) {
        if (color.A() == 255) {
            HBRUSH solid = CreateSolidBrush(RGB(color.R(), color.G(), color.B()));
            if (!solid)
                state_->CannotDraw("CreateSolidBrush failed");
            const bool filled = FillRect(dc, &area, solid);
            DeleteObject(solid);
            if (!filled)
                state_->CannotDraw("FillRect failed");
        } else {
            const BlendSource& source = state_->blendSource;
            *source.pixel = UINT32(color.R()) << 16 | UINT32(color.G()) << 8 | color.B();
            const BLENDFUNCTION blend {AC_SRC_OVER, 0, color.A(), 0};
            if (!AlphaBlend(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.dc, 0, 0, 1, 1, blend))
                state_->CannotDraw("AlphaBlend failed");
        }
    }
    ReleaseDC(window, dc);
    if (!putOnScreen())
        state_->CannotDraw("GdiFlush failed");
}

} // namespace Drawing
