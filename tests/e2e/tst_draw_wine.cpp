#include "draw_behaviours.h"
#include "wine_session.h"

#include <QTest>

#include <map>
#include <memory>

using namespace E2E;

namespace {

// The test's own programs as the Windows build makes them: one_blend on the layer and, in
// place of the toolkit's painting of a run, a plain Windows program's painting of it. The
// session itself finds Pestrol.exe.
Launch windowsBuildOf(Launch launch)
{
    if (launch.program == QLatin1String(ONE_BLEND))
        launch.program = QStringLiteral(ONE_BLEND_EXE);
    else if (launch.program == QLatin1String(TOOLKIT_PAINTED_RUN))
        launch.program = QStringLiteral(SYSTEM_PAINTED_RUN_EXE);
    return launch;
}

} // namespace

// The fills of Pestrol.exe under Wine: GDI blends in Wine's own image of the window, which
// each fill puts on the X server before its pause.
class DrawUnderWineTest : public DrawBehaviours {
    Q_OBJECT

protected:
    std::unique_ptr<Pestrol> StartShown(const Launch& launch, int scale) override;
    // Wine blends each fill in software and sends the window's changed part to the server.
    int FillMsAtMost(int scale) const override { return TimeBounds::FillUnderWine.At(scale); }
    // A scale is the dpi Wine gives the program (its LogPixels), a quarter of 96 apart.
    QStringList ScaleMeans() const override { return {QStringLiteral("LogPixels")}; }
    std::unique_ptr<Pestrol> StartScaled(const Launch& launch, const QString& means, qreal scale) override;

private:
    std::map<int, std::unique_ptr<WineSession>> sessions_;
};

std::unique_ptr<Pestrol> DrawUnderWineTest::StartShown(const Launch& launch, int scale)
{
    std::unique_ptr<WineSession>& session = sessions_[96 * scale];
    if (!session)
        session = std::make_unique<WineSession>(96 * scale);
    return session->StartShown(windowsBuildOf(launch));
}

std::unique_ptr<Pestrol> DrawUnderWineTest::StartScaled(const Launch& launch, const QString&, qreal scale)
{
    std::unique_ptr<WineSession>& session = sessions_[qRound(96 * scale)];
    session = std::make_unique<WineSession>(qRound(96 * scale));
    return session->StartShown(windowsBuildOf(launch));
}

QTEST_GUILESS_MAIN(DrawUnderWineTest)
#include "tst_draw_wine.moc"
