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
    QTest::newRow("at scale 1") << std::vector<std::string>() << 712 << FirstRectangle << SecondRectangle;
    QTest::newRow("at scale 2") << twiceTheScale << 1424 << FirstRectangleAtTwice << SecondRectangleAtTwice;
}

void DrawOnWaylandTest::aRunPaintsBothRectanglesAndNothingElse()
{
    QFETCH(std::vector<std::string>, outputConfig);
    QFETCH(int, shownWidth);
    QFETCH(QRect, first);
    QFETCH(QRect, second);
    WaylandSession session(outputConfig);
    auto pestrol = session.StartShown();
    QVERIFY(pestrol);
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    const XDriver::Pixels before = pestrol->Read(AboveTheControls);
    QCOMPARE(before.width, shownWidth);

    QElapsedTimer run;
    run.start();
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const qint64 took = run.elapsed();
    const XDriver::Pixels afterOneRun = pestrol->Read(AboveTheControls);
    CheckPicture(before, afterOneRun, first, second);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(took >= PausesOfARun && took <= 6500, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(took)));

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
