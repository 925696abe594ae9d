#include "draw_picture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace E2E;

// On an X server without the render extension the fills go through the toolkit's image
// of the window.
class DrawWithoutRenderTest : public QObject {
    Q_OBJECT

private slots:
    void duringAndAfterARunThePictureIsExact();
    void oneFillBlendsOverTheRedBeneathIt_data();
    void oneFillBlendsOverTheRedBeneathIt();

private:
    Session session_ {{1600, 1200}, 24, {"-extension", "RENDER"}};
};

void DrawWithoutRenderTest::duringAndAfterARunThePictureIsExact()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const XDriver::Pixels before = pestrol->Read(AboveTheControls);
    QElapsedTimer run;
    run.start();
    QVERIFY2(StartRun(*pestrol), "the second rectangle did not show");
    CheckPictureDuringTheRun(*pestrol, before, run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pestrol->Answers());
    QVERIFY2(run.elapsed() >= PausesOfARun, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(run.elapsed())));
    CheckPicture(before, pestrol->Read(AboveTheControls));
}

void DrawWithoutRenderTest::oneFillBlendsOverTheRedBeneathIt_data()
{
    AddBlendRows();
}

void DrawWithoutRenderTest::oneFillBlendsOverTheRedBeneathIt()
{
    CheckOneBlend(session_);
}

QTEST_GUILESS_MAIN(DrawWithoutRenderTest)
#include "tst_draw_without_render.moc"
