/*
 * Measures a font's average letter width and its height in whole pixels.
 */
#include "platform/forms/font_cell.h"

#include <QFontMetricsF>
#include <QString>

#include <cmath>

namespace Forms {

Drawing::Size FontCell(const QFont& font)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font);
    // Averages over the 52 letters: an advance of 338 gives 6.5, which rounds to 7.
    return {static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / letters.size())),
            static_cast<int>(std::lround(metrics.height()))};
}

} // namespace Forms
