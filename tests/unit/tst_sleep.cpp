#include "kernel/sleep.h"

#include <QElapsedTimer>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;

class SleepTest : public QObject {
    Q_OBJECT

private slots:
    void aPauseAfterAGapOfItsLengthOrMoreLastsItsFullLength_data();
    void aPauseAfterAGapOfItsLengthOrMoreLastsItsFullLength();
    void shortWorkBetweenPausesDoesNotAddUp();
};

void SleepTest::aPauseAfterAGapOfItsLengthOrMoreLastsItsFullLength_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::newRow("idle for a while") << 100;
    QTest::newRow("work longer than a pause") << 30;
}

void SleepTest::aPauseAfterAGapOfItsLengthOrMoreLastsItsFullLength()
{
    QFETCH(int, gapMs);
    Kernel::Sleep(20);
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    QElapsedTimer pause;
    pause.start();
    Kernel::Sleep(20);
    QVERIFY(pause.nsecsElapsed() >= 20'000'000);
}

void SleepTest::shortWorkBetweenPausesDoesNotAddUp()
{
    Kernel::Sleep(20);
    QElapsedTimer run;
    run.start();
    for (int step = 0; step < 10; ++step) {
        std::this_thread::sleep_for(8ms);
        Kernel::Sleep(20);
    }
    // Ten pauses with the work inside them; without the beat the run would take 280 ms.
    QVERIFY2(run.elapsed() >= 195 && run.elapsed() < 260, qPrintable(QString::number(run.elapsed())));
}

QTEST_APPLESS_MAIN(SleepTest)
#include "tst_sleep.moc"
