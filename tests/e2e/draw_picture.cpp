/*
 * Compares screenshots pixel by pixel and ties them to a run's progress. StartRun clicks and polls
 * the screen until green shows, and CheckPictureDuringTheRun hands timed reads to CheckPicture.
 * The QtTest macros return only from the function they stand in, so a caller learns of a failed
 * check from QTest::currentTestFailed().
 */
#include "draw_picture.h"

#include <QTest>

namespace E2E {

void CheckPicture(const Drivers::Pixels& before, const Drivers::Pixels& after, const QRect& first, const QRect& second)
{
    // A size mismatch returns here, which keeps before.At within its picture in the loops below.
    QCOMPARE(after.width, before.width);
    QCOMPARE(after.height, before.height);
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const Drivers::Rgb& shown = after.At(x, y);
            const QPoint at(x, y);
            // Asked before first: where the rectangles overlap, the later green covers the red.
            if (second.contains(at))
                QVERIFY2(Near(shown, Green, 1), qPrintable(QStringLiteral("second rectangle at %1,%2: %3").arg(x).arg(y).arg(Describe(shown))));
            else if (first.contains(at))
                QVERIFY2(shown == Red, qPrintable(QStringLiteral("first rectangle at %1,%2: %3").arg(x).arg(y).arg(Describe(shown))));
            else
                QVERIFY2(shown == before.At(x, y), qPrintable(QStringLiteral("untouched at %1,%2: %3 rather than %4").arg(x).arg(y).arg(Describe(shown), Describe(before.At(x, y)))));
        }
    }
}

void CheckPictureAgainst(const Drivers::Pixels& toolkitPainted, const Drivers::Pixels& shown)
{
    QCOMPARE(shown.width, toolkitPainted.width);
    QCOMPARE(shown.height, toolkitPainted.height);
    int wrong = 0;
    QString first;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const Drivers::Rgb& expected = toolkitPainted.At(x, y);
            const Drivers::Rgb& seen = shown.At(x, y);
            // Red must match exactly: (254, 0, 0) counts as wrong, while (71, 179, 0) passes for
            // (70, 180, 0).
            if (expected == Red ? seen == Red : Near(seen, expected, 1))
                continue;
            // Only the first mismatch is described; the count goes on.
            if (wrong++ == 0)
                first = QStringLiteral("%1 rather than %2 at %3,%4").arg(Describe(seen), Describe(expected)).arg(x).arg(y);
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ from the toolkit's painting, the first %2").arg(wrong).arg(first)));
}

bool IsGreenAt(Pestrol& pestrol, QPoint at)
{
    return Near(pestrol.Read(QRect(at, QSize(1, 1))).At(0, 0), Green, 1);
}

bool StartRun(Pestrol& pestrol)
{
    pestrol.Click(Button2);
    QElapsedTimer waited;
    waited.start();
    // The centre must not be green beforehand, or this ends before the new run has painted.
    while (!IsGreenAt(pestrol, SecondRectangle.center())) {
        if (waited.elapsed() > TimeBounds::RunStartsMs)
            return false;
        QTest::qSleep(5);
    }
    return true;
}

void CheckPictureDuringTheRun(Pestrol& pestrol, const Drivers::Pixels& before, const QElapsedTimer& run)
{
    for (const qint64 at : {1000, 2500, 4000}) {
        // Counted from the run's start, so a slow read shortens the next wait instead of shifting
        // later reads.
        while (run.elapsed() < at)
            QTest::qSleep(5);
        CheckPicture(before, pestrol.Read(AboveTheControls));
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace E2E
