#include "draw_picture.h"
#include "wine_session.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>

using namespace E2E;

// Wine blends GDI's fills in its own image of the window and sends it to the X server in
// batches, at a later drawing call or when the thread next waits for messages: a fill left
// to that shows a pause late, or at the end of the run. Each fill of the layer's is on the
// server before the pause after it begins. (A compositing Windows shows it at the next
// frame, during the pause.)
class FillsUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void eachFillIsOnTheServerBeforeItsPauseEnds();

private:
    WineSession session_;
};

void FillsUnderWineTest::eachFillIsOnTheServerBeforeItsPauseEnds()
{
    Launch steps;
    steps.program = QStringLiteral(FILL_STEPS_EXE);
    auto shown = session_.StartShown(steps);
    QVERIFY(shown);
    const std::array<Drivers::Rgb, 3> colours {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
    const QPoint middle = PictureBox.topLeft() + QPoint(100, 75);
    std::array<qint64, 3> seenAt {-1, -1, -1};
    QElapsedTimer clock;
    shown->Click(Button2);
    clock.start();
    // Each colour stays 1.5 s.
    while (seenAt.back() < 0 && clock.elapsed() < TimeBounds::FillStepsShownMs) {
        const Drivers::Rgb pixel = shown->Read(QRect(middle, QSize(1, 1))).At(0, 0);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (seenAt[i] < 0 && pixel == colours[i])
                seenAt[i] = clock.elapsed();
        }
        QTest::qSleep(2);
    }
    qInfo("colours seen %lld, %lld and %lld ms after the click", seenAt[0], seenAt[1], seenAt[2]);
    // Each later fill follows a pause, and a fill held back until the next drawing call
    // would come 1.5 s later.
    QVERIFY2(seenAt[0] >= 0 && seenAt[0] < TimeBounds::FirstStepShowsMs, "red did not show during its pause");
    for (std::size_t i = 1; i < colours.size(); ++i) {
        const qint64 after = seenAt[i] - seenAt[i - 1];
        QVERIFY2(seenAt[i] >= 0 && after >= 1500 - TimeBounds::StepEarlyMs && after < 1500 + TimeBounds::StepLateMs,
                 qPrintable(QStringLiteral("colour %1 showed %2 ms after the one before it").arg(i).arg(after)));
    }
}

QTEST_GUILESS_MAIN(FillsUnderWineTest)
#include "tst_fills_wine.moc"
