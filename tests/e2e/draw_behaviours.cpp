#include "draw_behaviours.h"

#include "draw_picture.h"
#include "one_blend.h"

#include <QFile>
#include <QTest>

#include <chrono>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace E2E {
namespace {

// User and system CPU time of a process so far.
std::chrono::milliseconds cpuTimeOf(long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the CPU time of process " + std::to_string(pid));
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const long ticks = fields.at(11).toLong() + fields.at(12).toLong();
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

} // namespace

qint64 DrawBehaviours::runAtMost(int scale) const
{
    return PausesOfARun + 256 * TimeBounds::PauseEndsLateMs + 257 * FillMsAtMost(scale);
}

void DrawBehaviours::aRunPaintsBothRectanglesAndNothingElse_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("at scale 1") << 1;
    QTest::newRow("at scale 2") << 2;
}

void DrawBehaviours::aRunPaintsBothRectanglesAndNothingElse()
{
    QFETCH(int, scale);
    auto pestrol = StartShown({}, scale);
    QVERIFY(pestrol);
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    const Drivers::Pixels before = pestrol->Read(AboveTheControls);
    QCOMPARE(before.width, AboveTheControls.width() * scale);

    // Not timed with the run: the pointer's first entry into the window, where the toolkit
    // may load the cursor at the window's scale, a quarter of a second at twice the scale.
    QVERIFY(pestrol->Answers());
    QElapsedTimer run;
    run.start();
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const qint64 took = run.elapsed();
    const Drivers::Pixels afterOneRun = pestrol->Read(AboveTheControls);
    CheckPicture(before, afterOneRun, AtScale(FirstRectangle, scale), AtScale(SecondRectangle, scale));
    if (QTest::currentTestFailed())
        return;
    // Twice the run, or pauses of 30 ms (7680 ms on their own), fail it.
    const qint64 heldAtMost = runAtMost(scale) + TimeBounds::SeeingMs;
    QVERIFY2(took >= PausesOfARun && took <= heldAtMost,
             qPrintable(QStringLiteral("the run held the window for %1 ms, at most %2 expected").arg(took).arg(heldAtMost)));

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(pestrol->Read(AboveTheControls).rgb == afterOneRun.rgb);
}

void DrawBehaviours::atEveryScaleARunShowsWhatTheToolkitPaints_data()
{
    QTest::addColumn<QString>("means");
    QTest::addColumn<qreal>("scale");
    // The scales that desktops offer, a quarter apart.
    for (const QString& means : ScaleMeans()) {
        for (const qreal scale : {1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%s %g", qPrintable(means), scale) << means << scale;
    }
}

// Where the scale splits pixels, each fill must cover the pixels that the toolkit's own
// painting of that rectangle covers, and blend them as it does, fill after fill: a fill that
// rounds its edges otherwise, or moves the pixels beside it, shows from the first fills on
// and grows with every fill.
void DrawBehaviours::atEveryScaleARunShowsWhatTheToolkitPaints()
{
    QFETCH(QString, means);
    QFETCH(qreal, scale);
    Launch painting;
    painting.program = QStringLiteral(TOOLKIT_PAINTED_RUN);
    Drivers::Pixels painted;
    {
        auto toolkit = StartScaled(painting, means, scale);
        QVERIFY2(toolkit, "the toolkit's own painting did not show");
        // A compositor may list the window before it shows its first picture.
        QTRY_VERIFY_WITH_TIMEOUT(IsGreenAt(*toolkit, SecondRectangle.center()), TimeBounds::FirstPictureMs);
        const auto settled = toolkit->Settled(AboveTheControls);
        QVERIFY(settled);
        painted = *settled;
    }

    auto pestrol = StartScaled({}, means, scale);
    QVERIFY(pestrol);
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    QElapsedTimer run;
    run.start();
    QVERIFY2(StartRun(*pestrol), "the second rectangle did not show");
    // Halfway through the run: 128 fills so far.
    while (run.elapsed() < 2600)
        QTest::qSleep(5);
    CheckPictureAgainst(painted, pestrol->Read(AboveTheControls));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pestrol->Answers());
    CheckPictureAgainst(painted, pestrol->Read(AboveTheControls));
}

void DrawBehaviours::oneFillBlendsOverTheRedBeneathIt_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<Drivers::Rgb>("covered");
    QTest::newRow("opaque") << 255 << Green;
    QTest::newRow("half") << 128 << Drivers::Rgb {162, 90, 0};
    QTest::newRow("transparent") << 0 << Red;
}

// one_blend paints the red rectangle, then the green one over part of it at the row's
// alpha, and pauses: the blend is on screen during the pause, as each fill of a run is.
void DrawBehaviours::oneFillBlendsOverTheRedBeneathIt()
{
    QFETCH(int, alpha);
    QFETCH(Drivers::Rgb, covered);
    Launch blending;
    blending.program = QStringLiteral(ONE_BLEND);
    blending.arguments = {QString::number(alpha)};
    auto shown = StartShown(blending, 1);
    QVERIFY(shown);
    const QRect red = AsRect(OneBlend::RedRectangle.In(Form1Boxes::PictureBox));
    const QRect green = AsRect(OneBlend::GreenRectangle.In(Form1Boxes::PictureBox));
    // The first pixel that differs from the blend's picture; empty when none does.
    const auto firstWrong = [&](const Drivers::Pixels& seen) {
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const QPoint at = red.topLeft() + QPoint(x, y);
                const Drivers::Rgb expected = green.contains(at) ? covered : Red;
                if (!Near(seen.At(x, y), expected, 1)) {
                    return QStringLiteral("%1 rather than %2 at %3,%4")
                        .arg(Describe(seen.At(x, y)), Describe(expected))
                        .arg(at.x())
                        .arg(at.y());
                }
            }
        }
        return QString();
    };
    QElapsedTimer clock;
    shown->Click(Button2);
    clock.start();
    Drivers::Pixels seen = shown->Read(red);
    while (!firstWrong(seen).isEmpty() && clock.elapsed() < TimeBounds::BlendShowsMs) {
        QTest::qSleep(5);
        seen = shown->Read(red);
    }
    const qint64 seenAt = clock.elapsed();
    QVERIFY2(firstWrong(seen).isEmpty(), qPrintable(firstWrong(seen)));
    QVERIFY(shown->Answers());
    // A blend held back until the program next waits for input shows as the pause ends.
    const qint64 beforeTheAnswer = clock.elapsed() - seenAt;
    QVERIFY2(beforeTheAnswer >= OneBlend::PauseMs / 2,
             qPrintable(QStringLiteral("the blend showed %1 ms before the window answered, after its pause of %2 ms")
                            .arg(beforeTheAnswer)
                            .arg(OneBlend::PauseMs)));
    QVERIFY(shown->Read(red).rgb == seen.rgb);
}

// Fills and the toolkit's own paints take turns on screen: a fill must not bring back what
// was shown before the toolkit last painted the window.
void DrawBehaviours::aFillKeepsWhatTheToolkitRepaintedSinceTheLastFill()
{
    Launch blending;
    blending.program = QStringLiteral(ONE_BLEND);
    blending.arguments = {QStringLiteral("255")};
    auto shown = StartShown(blending, 1);
    QVERIFY(shown);
    // The left half of the button, which holds the start of its text, clear of the outline
    // of the pointer that a compositor may show from the middle.
    const QRect leftHalf(Button1.topLeft(), QSize(Button1.width() / 2 - 2, Button1.height()));
    const auto kresliIsBlank = [&] {
        const auto button = shown->Settled(leftHalf);
        return button && CountOf(*button, Drivers::Rgb {0, 0, 0}) == 0;
    };
    shown->Click(Button2);
    QVERIFY(shown->Answers());
    shown->Click(Button1);
    QTRY_VERIFY_WITH_TIMEOUT(kresliIsBlank(), TimeBounds::KresliBlankMs);
    shown->Click(Button2);
    // Read during the pause after the fill, before anything can paint "kresli" again: the
    // system may repaint it once the click has been handled, as it lost the focus.
    QTest::qWait(OneBlend::PauseMs / 2);
    QVERIFY2(kresliIsBlank(), "\"kresli\" shows its text again after a fill");
    QVERIFY(shown->Answers());
}

void DrawBehaviours::duringARunTheShownPictureIsExact()
{
    auto pestrol = StartShown({}, 1);
    QVERIFY(pestrol);
    const Drivers::Pixels before = pestrol->Read(AboveTheControls);
    QElapsedTimer run;
    run.start();
    QVERIFY2(StartRun(*pestrol), "the second rectangle did not show");
    // Each fill is on screen before the pause after it.
    CheckPictureDuringTheRun(*pestrol, before, run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pestrol->Answers());
    QVERIFY2(run.elapsed() >= PausesOfARun, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(run.elapsed())));
    CheckPicture(before, pestrol->Read(AboveTheControls));
}

void DrawBehaviours::aClickDuringARunStartsOneMoreRunAfterIt()
{
    auto pestrol = StartShown({}, 1);
    QVERIFY(pestrol);
    QElapsedTimer runs;
    runs.start();
    QVERIFY(StartRun(*pestrol));
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers(TimeBounds::TwoRunsAnswerMs));
    // Three runs, or pauses of 30 ms (15360 ms), fail it.
    const qint64 heldAtMost = 2 * runAtMost(1) + TimeBounds::SeeingMs;
    QVERIFY2(runs.elapsed() >= 2 * PausesOfARun && runs.elapsed() <= heldAtMost,
             qPrintable(QStringLiteral("two runs took %1 ms, at most %2 expected").arg(runs.elapsed()).arg(heldAtMost)));
}

void DrawBehaviours::aCloseRequestEndsTheProgramWithStatusZero_data()
{
    QTest::addColumn<bool>("duringARun");
    QTest::newRow("when idle") << false;
    QTest::newRow("during a run, once it has returned") << true;
}

void DrawBehaviours::aCloseRequestEndsTheProgramWithStatusZero()
{
    QFETCH(bool, duringARun);
    auto pestrol = StartShown({}, 1);
    QVERIFY(pestrol);
    QElapsedTimer run;
    run.start();
    if (duringARun)
        QVERIFY(StartRun(*pestrol));
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
    if (duringARun)
        QVERIFY2(run.elapsed() >= PausesOfARun, qPrintable(QStringLiteral("closed after %1 ms").arg(run.elapsed())));
}

void DrawBehaviours::theCpuIsNearlyIdleDuringARun()
{
    auto pestrol = StartShown({}, 1);
    QVERIFY(pestrol);
    const auto cpuBefore = cpuTimeOf(pestrol->Pid());
    QElapsedTimer run;
    run.start();
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const auto cpu = cpuTimeOf(pestrol->Pid()) - cpuBefore;
    // A busy wait would take the whole run; blocking sleeps leave it a small fraction.
    QVERIFY2(cpu.count() * TimeBounds::CpuTimeBelowOneIn < run.elapsed(), qPrintable(QStringLiteral("%1 ms of CPU in a run of %2 ms").arg(cpu.count()).arg(run.elapsed())));
}

} // namespace E2E
