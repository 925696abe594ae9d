#include "draw_picture.h"
#include "wayland_session.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

using namespace E2E;

namespace {

// The default headless output is too small for the window at twice the scale.
const std::vector<std::string> twiceTheScale {"output HEADLESS-1 mode 2000x1400 scale 2"};

} // namespace

class DrawOnWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsForm1AtItsSizeWithItsAppId();
    void aRunPaintsBothRectanglesAndNothingElse_data();
    void aRunPaintsBothRectanglesAndNothingElse();
    void oneFillBlendsOverTheRedBeneathIt_data();
    void oneFillBlendsOverTheRedBeneathIt();
    void duringARunTheShownPictureIsExact();
    void aResizeByTheCompositorRepaintsTheRectanglesAway();
    void aClickDuringARunStartsOneMoreRunAfterIt();
    void aCloseRequestEndsTheProgramWithStatusZero_data();
    void aCloseRequestEndsTheProgramWithStatusZero();
};

void DrawOnWaylandTest::theWindowIsForm1AtItsSizeWithItsAppId()
{
    WaylandSession session;
    auto pestrol = session.StartShown();
    QVERIFY2(pestrol, "no window Form1 of the process");
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    QCOMPARE(QString::fromStdString(pestrol->View().appId), QStringLiteral("pestrol"));
}

void DrawOnWaylandTest::aRunPaintsBothRectanglesAndNothingElse_data()
{
    QTest::addColumn<std::vector<std::string>>("outputConfig");
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");
    QTest::addColumn<int>("fillMs");
    // The most one fill takes: each copies the window's whole buffer, 712 x 558 pixels and at
    // twice the scale four times as many. Under ASan with four tests on two cores the fills
    // took at most 1.8 and 6.2 ms on average.
    QTest::newRow("at scale 1") << std::vector<std::string>() << 712 << FirstRectangle << SecondRectangle << 2;
    QTest::newRow("at scale 2") << twiceTheScale << 1424 << FirstRectangleAtTwice << SecondRectangleAtTwice << 7;
}

void DrawOnWaylandTest::aRunPaintsBothRectanglesAndNothingElse()
{
    QFETCH(std::vector<std::string>, outputConfig);
    QFETCH(int, shownWidth);
    QFETCH(QRect, first);
    QFETCH(QRect, second);
    QFETCH(int, fillMs);
    WaylandSession session(outputConfig);
    auto pestrol = session.StartShown();
    QVERIFY(pestrol);
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    const XDriver::Pixels before = pestrol->Read(AboveTheControls);
    QCOMPARE(before.width, shownWidth);

    // Not timed with the run: the pointer's first entry into the window, where the toolkit
    // loads the cursor at the output's scale, a quarter of a second at twice the scale.
    QVERIFY(pestrol->Answers());
    QElapsedTimer run;
    run.start();
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const qint64 took = run.elapsed();
    const XDriver::Pixels afterOneRun = pestrol->Read(AboveTheControls);
    CheckPicture(before, afterOneRun, first, second);
    if (QTest::currentTestFailed())
        return;
    // The 256 pauses, each ending up to 1 ms late when the cores are busy (5376 ms), the 257
    // fills, and up to 600 ms to click and to see the window answer, each look a screenshot:
    // 5376 + 257 * 2 + 600 = 6490 ms at scale 1, 5376 + 257 * 7 + 600 = 7775 ms at scale 2.
    // Pauses of 30 ms, 7680 ms on their own, fail it at either scale.
    const qint64 heldAtMost = PausesOfARun + 256 + 257 * fillMs + 600;
    QVERIFY2(took >= PausesOfARun && took <= heldAtMost, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(took)));

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(pestrol->Read(AboveTheControls).rgb == afterOneRun.rgb);
}

void DrawOnWaylandTest::oneFillBlendsOverTheRedBeneathIt_data()
{
    AddBlendRows();
}

void DrawOnWaylandTest::oneFillBlendsOverTheRedBeneathIt()
{
    WaylandSession session;
    CheckOneBlend(session);
}

void DrawOnWaylandTest::duringARunTheShownPictureIsExact()
{
    WaylandSession session;
    auto pestrol = session.StartShown();
    QVERIFY(pestrol);
    const XDriver::Pixels before = pestrol->Read(AboveTheControls);
    QElapsedTimer run;
    run.start();
    QVERIFY(StartRun(*pestrol));
    // Each fill reaches the compositor before the pause after it.
    CheckPictureDuringTheRun(*pestrol, before, run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pestrol->Answers());
    QVERIFY2(run.elapsed() >= PausesOfARun, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(run.elapsed())));
}

void DrawOnWaylandTest::aResizeByTheCompositorRepaintsTheRectanglesAway()
{
    WaylandSession session;
    auto pestrol = session.StartShown();
    QVERIFY(pestrol);
    const XDriver::Rgb background = pestrol->Read(QRect(2, 2, 1, 1)).At(0, 0);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(IsGreenAt(*pestrol, SecondRectangle.center()));

    pestrol->Resize(ClientSize + QSize(40, 30));
    // sway resizes the window in at most 20 ms with four tests on two cores.
    const QDeadlineTimer resized(4000);
    while (pestrol->ClientSize() != ClientSize + QSize(40, 30) && !resized.hasExpired())
        QTest::qSleep(20);
    QCOMPARE(pestrol->ClientSize(), ClientSize + QSize(40, 30));
    const QRect both = FirstRectangle | SecondRectangle;
    const std::optional<XDriver::Pixels> repainted = pestrol->Settled(both);
    QVERIFY(repainted);
    QCOMPARE(CountOf(*repainted, background), repainted->width * repainted->height);
}

void DrawOnWaylandTest::aClickDuringARunStartsOneMoreRunAfterIt()
{
    WaylandSession session;
    auto pestrol = session.StartShown();
    QVERIFY(pestrol);
    QElapsedTimer runs;
    runs.start();
    QVERIFY(StartRun(*pestrol));
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers(60000));
    // Two runs' pauses, each ending up to 1 ms late when the cores are busy (10752 ms), 514
    // fills of at most 2 ms (1028 ms), and up to 600 ms to see the first fill and the window
    // answer: 12380 ms. Pauses of 30 ms (15360 ms) fail it.
    QVERIFY2(runs.elapsed() >= 2 * PausesOfARun && runs.elapsed() <= 13000, qPrintable(QStringLiteral("two runs took %1 ms").arg(runs.elapsed())));
}

void DrawOnWaylandTest::aCloseRequestEndsTheProgramWithStatusZero_data()
{
    QTest::addColumn<bool>("duringARun");
    QTest::newRow("when idle") << false;
    QTest::newRow("during a run, once it has returned") << true;
}

void DrawOnWaylandTest::aCloseRequestEndsTheProgramWithStatusZero()
{
    QFETCH(bool, duringARun);
    WaylandSession session;
    auto pestrol = session.StartShown();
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

QTEST_GUILESS_MAIN(DrawOnWaylandTest)
#include "tst_draw_wayland.moc"
