#include "forms/dialog_font.h"

#include "forms/font_cell.h"
#include "runtime/error_or.h"
#include "runtime/failure_exit.h"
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

// No other font keeps the promise of the message font, and of a layout scaled to its cell.
HFONT createdMessageFont(int dpi)
{
    const LOGFONTW description = messageFontAt(dpi);
    HFONT font = CreateFontIndirectW(&description);
    if (!font)
        Runtime::EndOnFailure("cannot make the message font at " + std::to_string(dpi) + " dpi: CreateFontIndirectW failed");
    return font;
}

Runtime::ErrorOr<Drawing::Size> cellOn(HDC screen)
{
    static const std::wstring letters = Runtime::Wide(CellLetters);
    SIZE extent {};
    if (!GetTextExtentPoint32W(screen, letters.c_str(), static_cast<int>(letters.size()), &extent))
        return Runtime::Failure {"GetTextExtentPoint32W failed"};
    TEXTMETRICW metrics {};
    if (!GetTextMetricsW(screen, &metrics))
        return Runtime::Failure {"GetTextMetricsW failed"};
    return FontCell(extent.cx, metrics.tmHeight);
}

Drawing::Size fontCell(HFONT font)
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        Runtime::EndOnFailure("cannot measure the message font: GetDC failed");
    const HGDIOBJ previous = SelectObject(screen, font);
    const Runtime::ErrorOr<Drawing::Size> cell = previous ? cellOn(screen) : Runtime::Failure {"SelectObject failed"};
    if (previous)
        SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    if (!cell)
        Runtime::EndOnFailure("cannot measure the message font: " + cell.Reason());
    return *cell;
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
    if (!font)
        font = createdMessageFont(dpi);
    return font;
}

Drawing::Size DialogFontCellAt96Dpi()
{
    HFONT font = createdMessageFont(96);
    const Drawing::Size cell = fontCell(font);
    DeleteObject(font);
    return cell;
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        Runtime::EndOnFailure("cannot read the screen's dpi: GetDC failed");
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace Forms
