/*
 * Runs the tests of DrawBehaviours on X servers started without RENDER, and adds a test of the log
 * line that gives the reason for the detour. The overrides StartShown and StartScaled supply the
 * running program, each from an XSession given the same server arguments, so the looser time bound
 * and the expected reason fit them all.
 */
#include "draw_behaviours.h"
#include "x_session.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace E2E;

namespace {

// Every session here must be given these: on a server with RENDER the reason the log test expects
// would not be true.
const std::vector<std::string> withoutRender {"-extension", "RENDER"};

} // namespace

// The fills on an X server without the render extension: through the toolkit's image of
// the window.
class DrawWithoutRenderTest : public DrawBehaviours {
    Q_OBJECT

protected:
    std::unique_ptr<Pestrol> StartShown(const Launch& launch, int scale) override;
    QStringList ScaleMeans() const override { return XSession::ScaleVariables(); }
    std::unique_ptr<Pestrol> StartScaled(const Launch& launch, const QString& means, qreal scale) override;
    // Each fill blends its rectangle in the toolkit's image of the window and puts it on the
    // server.
    int FillMsAtMost(int scale) const override { return TimeBounds::FillOnX11WithoutRender.At(scale); }

private slots:
    void whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked_data();
    void whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked();

private:
    XSession session_ {{1600, 1200}, 24, withoutRender};
    std::optional<XSession> atTwice_;
    std::optional<XSession> scaled_;
};

std::unique_ptr<Pestrol> DrawWithoutRenderTest::StartShown(const Launch& launch, int scale)
{
    if (scale == 1)
        return session_.StartShown(launch);
    // Made at the first call with a scale other than 1 and then kept, so later calls must ask for
    // that same scale.
    if (!atTwice_)
        atTwice_.emplace(QSize(1600, 1200), 24, withoutRender, scale);
    return atTwice_->StartShown(launch);
}

std::unique_ptr<Pestrol> DrawWithoutRenderTest::StartScaled(const Launch& launch, const QString& means, qreal scale)
{
    // Unlike atTwice_, this is made anew at each call, because scale and means vary; emplace first
    // destroys the session of the call before.
    scaled_.emplace(QSize(1600, 1200), 24, withoutRender, scale, means.toStdString());
    return scaled_->StartShown(launch);
}

void DrawWithoutRenderTest::whyTheFillsGoThroughTheToolkitIsSaidOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    // Without QT_MESSAGE_PATTERN, Qt puts the category before the message.
    QTest::newRow("with the drawing category's debug messages on")
        << QStringList {QStringLiteral("QT_LOGGING_RULES=pestrol.drawing.debug=true"), QStringLiteral("QT_MESSAGE_PATTERN")}
        << QStringLiteral("pestrol.drawing: drawing through the toolkit: the X server has no RENDER extension\n");
    // Bare names remove the variables, so logging rules set where the tests run cannot leak in.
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
    pestrol->RequestClose();
    // Waiting for the end first makes the output complete, so the exact comparison also catches a
    // reason said twice.
    QCOMPARE(pestrol->WaitForExit(), 0);
    QCOMPARE(pestrol->ErrorsSoFar(), said);
}

QTEST_GUILESS_MAIN(DrawWithoutRenderTest)
#include "tst_draw_without_render.moc"
