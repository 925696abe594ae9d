#include "forms/dialog_font.h"

#include "forms/font_cell.h"
#include "runtime/optional_functions.h"
#include "runtime/wide_text.h"

#include <map>
#include <string>

namespace Forms {

namespace {

// The message font as the system gives it at dpi (Windows 10 and later, Wine), or else the
// one it gives for its own dpi brought to that dpi.
LOGFONTW messageFontAt(int dpi)
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    const auto forDpi = Runtime::OptionalUser32().SystemParametersInfoForDpi;
    if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi)))
        return metrics.lfMessageFont;
    LOGFONTW font {};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        font = metrics.lfMessageFont;
    else
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfHeight = MulDiv(font.lfHeight, dpi, ScreenDpi());
    return font;
}

Drawing::Size fontCell(HFONT font)
{
    static const std::wstring letters = Runtime::Wide(CellLetters);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent {};
    GetTextExtentPoint32W(screen, letters.c_str(), static_cast<int>(letters.size()), &extent);
    TEXTMETRICW metrics {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return FontCell(extent.cx, metrics.tmHeight);
}

} // namespace

HFONT DialogFont()
{
    return DialogFontAt(ScreenDpi());
}

HFONT DialogFontAt(int dpi)
{
    static std::map<int, HFONT> fonts;
    HFONT& font = fonts[dpi];
    if (!font) {
        const LOGFONTW description = messageFontAt(dpi);
        font = CreateFontIndirectW(&description);
    }
    return font;
}

Drawing::Size DialogFontCellAt96Dpi()
{
    const LOGFONTW description = messageFontAt(96);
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
