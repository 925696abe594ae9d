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
    void whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked_data();
    void whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked();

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

void DrawWithoutRenderTest::whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    // Without QT_MESSAGE_PATTERN, Qt puts the category before the message.
    QTest::newRow("with the drawing category's debug messages on")
        << QStringList {QStringLiteral("QT_LOGGING_RULES=pestrol.drawing.debug=true"), QStringLiteral("QT_MESSAGE_PATTERN")}
        << QStringLiteral("pestrol.drawing: drawing through the toolkit: the X server has no RENDER extension\n");
    QTest::newRow("by default") << QStringList {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("QT_MESSAGE_PATTERN")} << QString();
}

void DrawWithoutRenderTest::whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    Launch launch;
    launch.environment = environment;
    launch.readErrors = true;
    auto pestrol = session_.StartShown(launch);
    QVERIFY(pestrol);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    session_.X().RequestClose(pestrol->Window());
    QCOMPARE(pestrol->WaitForExit(), 0);
    QCOMPARE(pestrol->ErrorsSoFar(), said);
}

QTEST_GUILESS_MAIN(DrawWithoutRenderTest)
#include "tst_draw_without_render.moc"
