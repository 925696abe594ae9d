#include "forms/dialog_font.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Forms {

HFONT DialogFont()
{
    static const HFONT font = [] {
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            return CreateFontIndirectW(&metrics.lfMessageFont);
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

namespace {

// The message font as the system gives it at 96 dpi (Windows 10 and later, Wine), or
// else the one it gives for its own dpi brought back to 96 dpi.
LOGFONTW messageFontAt96Dpi()
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
    const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
    if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, 96))
        return metrics.lfMessageFont;
    LOGFONTW font {};
    GetObjectW(DialogFont(), sizeof font, &font);
    font.lfHeight = MulDiv(font.lfHeight, 96, ScreenDpi());
    return font;
}

Drawing::Size fontCell(HFONT font)
{
    static constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int letterCount = static_cast<int>(std::size(letters) - 1);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent {};
    GetTextExtentPoint32W(screen, letters, letterCount, &extent);
    TEXTMETRICW metrics {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const int width = static_cast<int>(std::lround(double(extent.cx) / letterCount));
    return {std::max(1, width), std::max(1, static_cast<int>(metrics.tmHeight))};
}

} // namespace

Drawing::Size DialogFontCellAt96Dpi()
{
    const LOGFONTW description = messageFontAt96Dpi();
    HFONT font = CreateFontIndirectW(&description);
    const Drawing::Size cell = fontCell(font);
    DeleteObject(font);
    return cell;
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace Forms
