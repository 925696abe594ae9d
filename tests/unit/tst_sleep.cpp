#include "platform/kernel/sleep.h"

#include <QElapsedTimer>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;

class SleepTest : public QObject {
    Q_OBJECT

private slots:
    void aPauseAfterAnIdleGapLastsItsFullLength();
    void shortWorkBetweenPausesDoesNotAddUp();
    void workLongerThanAPauseIsNotMadeUpFor();
};

void SleepTest::aPauseAfterAnIdleGapLastsItsFullLength()
{
    Kernel::Sleep(20);
    std::this_thread::sleep_for(100ms);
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

void SleepTest::workLongerThanAPauseIsNotMadeUpFor()
{
    Kernel::Sleep(20);
    std::this_thread::sleep_for(30ms);
    QElapsedTimer pause;
    pause.start();
    Kernel::Sleep(20);
    QVERIFY(pause.nsecsElapsed() >= 20'000'000);
}

QTEST_APPLESS_MAIN(SleepTest)
#include "tst_sleep.moc"
