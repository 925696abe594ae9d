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
    pestrol->Click(Button2);
    while (!Near(pestrol->Read(QRect(SecondRectangle.center(), QSize(1, 1))).At(0, 0), Green, 1)) {
        QVERIFY2(run.elapsed() < 5000, "the second rectangle did not show");
        QTest::qSleep(5);
    }
    for (const qint64 at : {1000, 2500, 4000}) {
        while (run.elapsed() < at)
            QTest::qSleep(5);
        CheckPicture(before, pestrol->Read(AboveTheControls));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(pestrol->Answers());
    QVERIFY2(run.elapsed() >= 5000, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(run.elapsed())));
    CheckPicture(before, pestrol->Read(AboveTheControls));
}

QTEST_GUILESS_MAIN(DrawWithoutRenderTest)
#include "tst_draw_without_render.moc"
