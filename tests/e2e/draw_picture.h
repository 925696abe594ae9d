#pragma once

#include "one_blend.h"
#include "pestrol_session.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTest>

namespace E2E {

inline constexpr XDriver::Rgb Red {255, 0, 0};
inline constexpr XDriver::Rgb Green {70, 180, 0};

// The rectangles of a run, in the window's client area: the picture box lies at (16, 16).
inline constexpr QRect FirstRectangle = QRect(50, 50, 100, 50).translated(PictureBox.topLeft());
inline constexpr QRect SecondRectangle = QRect(75, 75, 100, 50).translated(PictureBox.topLeft());
// Everything above the buttons and fields: the picture box and the margins around it.
inline constexpr QRect AboveTheControls(0, 0, ClientSize.width(), 450);

// The same at twice the scale, where every position and length doubles: the first
// rectangle's corner lies at (16 + 50) * 2 = 132, the second's at (16 + 75) * 2 = 182.
inline constexpr QRect FirstRectangleAtTwice(132, 132, 200, 100);
inline constexpr QRect SecondRectangleAtTwice(182, 182, 200, 100);
inline constexpr QRect AboveTheControlsAtTwice(0, 0, 1424, 900);

// A run's 256 pauses of 20 ms, in ms: no pause ends early, so no run is shorter, however
// the machine is loaded.
inline constexpr qint64 PausesOfARun = 256 * 20;

// Checks every pixel of what was shown before a run against what is shown after it, both
// read from the same area, where the run's rectangles lie at first and second. Fails the
// current test.
void CheckPicture(const XDriver::Pixels& before, const XDriver::Pixels& after, const QRect& first = FirstRectangle,
                  const QRect& second = SecondRectangle);

template <class Shown>
bool IsGreenAt(Shown& pestrol, QPoint at)
{
    return Near(pestrol.Read(QRect(at, QSize(1, 1))).At(0, 0), Green, 1);
}

// Clicks "kresli2" and waits until the run has painted its second rectangle: in at most
// 0.25 s under ASan with four tests on two cores.
template <class Shown>
bool StartRun(Shown& pestrol)
{
    pestrol.Click(Button2);
    QElapsedTimer waited;
    waited.start();
    while (!IsGreenAt(pestrol, SecondRectangle.center())) {
        if (waited.elapsed() > 5000)
            return false;
        QTest::qSleep(5);
    }
    return true;
}

// Checks the picture 1, 2.5 and 4 s after the run began, while it still holds the window:
// each read shows what the fills so far have made. The last read ends inside the run's
// 5.12 s of pauses even when a screenshot takes 0.35 s, as on a busy machine. Fails the
// current test.
template <class Shown>
void CheckPictureDuringTheRun(Shown& pestrol, const XDriver::Pixels& before, const QElapsedTimer& run)
{
    for (const qint64 at : {1000, 2500, 4000}) {
        while (run.elapsed() < at)
            QTest::qSleep(5);
        CheckPicture(before, pestrol.Read(AboveTheControls));
        if (QTest::currentTestFailed())
            return;
    }
}

// "(red, green, blue)", for messages.
QString Describe(const XDriver::Rgb& colour);

// What one_blend paints, in the window's client area.
inline constexpr QRect BlendRed = toRect(OneBlend::RedRectangle).translated(PictureBox.topLeft());
inline constexpr QRect BlendCovered = toRect(OneBlend::GreenRectangle).translated(PictureBox.topLeft());

// The rows for CheckOneBlend: the green's alpha, and what it makes of the red it covers.
void AddBlendRows();

// Starts one_blend with the row's alpha in the session, clicks "kresli2" and checks the red
// rectangle, where the green covers it and where it does not. Fails the current test.
template <class AnySession>
void CheckOneBlend(AnySession& session)
{
    QFETCH(int, alpha);
    QFETCH(XDriver::Rgb, covered);
    Launch blending;
    blending.program = QStringLiteral(ONE_BLEND);
    blending.arguments = {QString::number(alpha)};
    auto shown = session.StartShown(blending);
    QVERIFY(shown);
    shown->Click(Button2);
    QVERIFY(shown->Answers());
    const XDriver::Pixels red = shown->Read(BlendRed);
    for (int y = 0; y < red.height; ++y) {
        for (int x = 0; x < red.width; ++x) {
            const QPoint at = BlendRed.topLeft() + QPoint(x, y);
            const XDriver::Rgb expected = BlendCovered.contains(at) ? covered : Red;
            const XDriver::Rgb& seen = red.At(x, y);
            QVERIFY2(Near(seen, expected, 1),
                     qPrintable(QStringLiteral("%1 rather than %2 at %3,%4").arg(Describe(seen), Describe(expected)).arg(at.x()).arg(at.y())));
        }
    }
}

} // namespace E2E
