#include "draw_behaviours.h"
#include "draw_picture.h"
#include "wayland_session.h"

#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

#include <optional>
#include <string>
#include <vector>

using namespace E2E;

// The fills on a Wayland compositor, sent to it at once: through the toolkit's buffer of the
// window on Qt 6.8, through the layer's own buffers on Qt 6.4.
class DrawOnWaylandTest : public DrawBehaviours {
    Q_OBJECT

protected:
    std::unique_ptr<Pestrol> StartShown(const Launch& launch, int scale) override;
    // As long as a copy of the window's whole image, as each fill on Qt 6.4 made and the
    // first fill after the toolkit has painted still makes.
    int FillMsAtMost(int scale) const override { return TimeBounds::FillOnWayland.At(scale); }
    QStringList ScaleMeans() const override { return {QStringLiteral("output scale")}; }
    std::unique_ptr<Pestrol> StartScaled(const Launch& launch, const QString& means, qreal scale) override;

private slots:
    void theWindowIsForm1AtItsSizeWithItsAppId();
    void aResizeByTheCompositorRepaintsTheRectanglesAway();
    void whyAFillGoesThroughTheToolkitIsSaidWhenAsked();

private:
    WaylandSession session_;
    std::optional<WaylandSession> atTwice_;
    std::optional<WaylandSession> scaled_;
};

std::unique_ptr<Pestrol> DrawOnWaylandTest::StartShown(const Launch& launch, int scale)
{
    if (scale == 1)
        return session_.StartShown(launch);
    // The default headless output is too small for the window at twice the scale.
    if (!atTwice_)
        atTwice_.emplace(std::vector<std::string> {"output HEADLESS-1 mode 2000x1400 scale " + std::to_string(scale)});
    return atTwice_->StartShown(launch);
}

// The toolkit takes a fractional scale as it is where the compositor offers it so (Qt 6.8),
// and otherwise draws at the next whole scale, which the compositor shrinks (Qt 6.4).
std::unique_ptr<Pestrol> DrawOnWaylandTest::StartScaled(const Launch& launch, const QString&, qreal scale)
{
    scaled_.emplace(std::vector<std::string> {"output HEADLESS-1 mode 2000x1400 scale " + QString::number(scale).toStdString()});
    return scaled_->StartShown(launch);
}

void DrawOnWaylandTest::theWindowIsForm1AtItsSizeWithItsAppId()
{
    auto pestrol = session_.StartShown();
    QVERIFY2(pestrol, "no window Form1 of the process");
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    QCOMPARE(QString::fromStdString(pestrol->View().appId), QStringLiteral("pestrol"));
}

void DrawOnWaylandTest::aResizeByTheCompositorRepaintsTheRectanglesAway()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const Drivers::Rgb background = pestrol->Read(QRect(2, 2, 1, 1)).At(0, 0);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(IsGreenAt(*pestrol, SecondRectangle.center()));

    pestrol->Resize(ClientSize + QSize(40, 30));
    const QDeadlineTimer resized(TimeBounds::CompositorResizesMs);
    while (pestrol->ClientSize() != ClientSize + QSize(40, 30) && !resized.hasExpired())
        QTest::qSleep(20);
    QCOMPARE(pestrol->ClientSize(), ClientSize + QSize(40, 30));
    const QRect both = FirstRectangle | SecondRectangle;
    const std::optional<Drivers::Pixels> repainted = pestrol->Settled(both);
    QVERIFY(repainted);
    QCOMPARE(CountOf(*repainted, background), repainted->width * repainted->height);
}

// On Qt 6.4 fills are shown from buffers of the layer's own, which cannot stand for a
// window whose decorations the toolkit draws around it: told by the compositor to leave the
// decorations to the client, the window is filled through the toolkit's store, and the
// drawing category says why.
void DrawOnWaylandTest::whyAFillGoesThroughTheToolkitIsSaidWhenAsked()
{
    if (QLibraryInfo::version() >= QVersionNumber(6, 5))
        QSKIP("Qt 6.5 and later show every Wayland fill through their own store: there is no fallback to provoke");
    WaylandSession decorating({"for_window [app_id=\"^pestrol$\"] border csd"});
    Launch launch;
    launch.environment = {QStringLiteral("QT_LOGGING_RULES=pestrol.drawing.debug=true"), QStringLiteral("QT_MESSAGE_PATTERN")};
    launch.readErrors = true;
    auto pestrol = decorating.StartShown(launch);
    QVERIFY(pestrol);
    // The window's content lies lower by the title bar the toolkit draws: "kresli2" is found
    // by its top edge, below the picture box's background.
    const Drivers::Pixels column = pestrol->Read(QRect(Button2.center().x(), Button2.top() - 4, 1, 80));
    int lower = 0;
    while (lower + 4 < column.height && column.At(0, lower + 4) == column.At(0, 0))
        ++lower;
    pestrol->Click(Button2.translated(0, lower));
    // The close is put off until the run has returned.
    QTest::qWait(TimeBounds::ClickHandledMs);
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
    QCOMPARE(pestrol->ErrorsSoFar(), QStringLiteral("pestrol.drawing: drawing through the toolkit: the toolkit draws the window's decorations\n"));
}

QTEST_GUILESS_MAIN(DrawOnWaylandTest)
#include "tst_draw_wayland.moc"
