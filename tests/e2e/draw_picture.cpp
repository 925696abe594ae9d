#include "draw_picture.h"

#include <QTest>

namespace E2E {

void CheckPicture(const XDriver::Pixels& before, const XDriver::Pixels& after, const QRect& first, const QRect& second)
{
    QCOMPARE(after.width, before.width);
    QCOMPARE(after.height, before.height);
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const XDriver::Rgb& shown = after.At(x, y);
            const QPoint at(x, y);
            if (second.contains(at))
                QVERIFY2(Near(shown, Green, 1), qPrintable(QStringLiteral("second rectangle at %1,%2: %3").arg(x).arg(y).arg(Describe(shown))));
            else if (first.contains(at))
                QVERIFY2(shown == Red, qPrintable(QStringLiteral("first rectangle at %1,%2: %3").arg(x).arg(y).arg(Describe(shown))));
            else
                QVERIFY2(shown == before.At(x, y), qPrintable(QStringLiteral("untouched at %1,%2: %3 rather than %4").arg(x).arg(y).arg(Describe(shown), Describe(before.At(x, y)))));
        }
    }
}

QString Describe(const XDriver::Rgb& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue);
}

void AddBlendRows()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<XDriver::Rgb>("covered");
    QTest::newRow("opaque") << 255 << Green;
    QTest::newRow("half") << 128 << XDriver::Rgb {162, 90, 0};
    QTest::newRow("transparent") << 0 << Red;
}

} // namespace E2E
