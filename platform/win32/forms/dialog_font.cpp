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

Drawing::Size FontCell(HFONT font)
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

} // namespace Forms
