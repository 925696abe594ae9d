/*
 * Lays out all 52 letters as one string and divides its advance by their count: 390 pixels give
 * 7.5, which rounds to 8.
 */
#include "forms/font_cell.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Forms {

Drawing::Size FontCell(const QFont& font)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font);
    const auto wholePixels = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
    return {wholePixels(metrics.horizontalAdvance(letters) / letters.size()), wholePixels(metrics.height())};
}

} // namespace Forms
