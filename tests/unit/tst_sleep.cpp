/*
 * Checks Kernel::Sleep against the steady clock and against the timer slack of the calling thread.
 * Some pauses follow another pause or a stretch of work; others are interrupted by SIGUSR1 from a
 * second thread, whose handler reads the slack from inside the pause. The handler leaves its
 * result in lowestSlackSeen, which has to be set back to -1 before a measurement. The slack
 * belongs to the thread the tests share, so a test that changes it puts the old value back.
 */
#include "kernel/sleep.h"

#include <QTest>

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Spins instead of sleeping, so that the work before a measured pause contains no system wait of
// its own.
void keepBusy(std::chrono::milliseconds length)
{
    const auto end = Clock::now() + length;
    while (Clock::now() < end) {
    }
}

// The lowest timer slack the thread had when it handled a signal; -1 before it handled any.
volatile std::sig_atomic_t lowestSlackSeen = -1;

void noteTimerSlack(int)
{
    const int slack = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    // Keeping the minimum means a signal that lands outside the pause does no harm: readings of 1,
    // 1 and 123456 still leave 1.
    if (lowestSlackSeen < 0 || slack < lowestSlackSeen)
        lowestSlackSeen = slack;
}

// How long a pause of the given length lasts while another thread signals this one three
// times, 5 ms apart.
Clock::duration pauseSignalledThrice(unsigned milliseconds)
{
    struct sigaction handler {};
    // sa_flags stays zero, without SA_RESTART, so a system wait inside the pause can be cut short
    // by the signal.
    handler.sa_handler = noteTimerSlack;
    sigaction(SIGUSR1, &handler, nullptr);
    // Taken here because pthread_self inside the lambda would name the interrupter.
    const pthread_t sleeper = pthread_self();
    std::thread interrupter([sleeper] {
        for (int signal = 0; signal < 3; ++signal) {
            std::this_thread::sleep_for(5ms);
            pthread_kill(sleeper, SIGUSR1);
        }
    });
    const auto start = Clock::now();
    Kernel::Sleep(milliseconds);
    const auto paused = Clock::now() - start;
    // Joined before the default action returns: a SIGUSR1 arriving after that would end the
    // process.
    interrupter.join();
    signal(SIGUSR1, SIG_DFL);
    return paused;
}

QByteArray inMicroseconds(Clock::duration length)
{
    // The cast drops the fraction, so 19,999,900 ns is shown as 19999 µs and not rounded up to the
    // limit it missed.
    return QByteArray::number(static_cast<qlonglong>(std::chrono::duration_cast<std::chrono::microseconds>(length).count())) + " µs";
}

} // namespace

class SleepTest : public QObject {
    Q_OBJECT

private slots:
    void aPauseIsNeverShorterThanAsked_data();
    void aPauseIsNeverShorterThanAsked();
    void aPauseOfNoLengthReturnsAtOnce();
    void aSignalDuringAPauseDoesNotShortenIt();
    void duringAPauseTheTimerSlackIsOneNanosecond();
    void theThreadsTimerSlackIsPutBack();
};

void SleepTest::aPauseIsNeverShorterThanAsked_data()
{
    QTest::addColumn<int>("previousPauseMs");
    QTest::addColumn<int>("workMs");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("right after another pause") << 20 << 0 << 20;
    QTest::newRow("after a short piece of work") << 20 << 8 << 20;
    // A pause reckoned from the end of the one before would last only 1 ms here, and 12 ms in the
    // row above. Reckoned from its own call it lasts 20.
    QTest::newRow("after work nearly as long as a pause") << 20 << 19 << 20;
    QTest::newRow("after work longer than a pause") << 20 << 30 << 20;
    QTest::newRow("a short pause after a long one") << 50 << 5 << 1;
}

void SleepTest::aPauseIsNeverShorterThanAsked()
{
    QFETCH(int, previousPauseMs);
    QFETCH(int, workMs);
    QFETCH(int, pauseMs);
    for (int repeat = 0; repeat < 5; ++repeat) {
        Kernel::Sleep(static_cast<unsigned>(previousPauseMs));
        keepBusy(std::chrono::milliseconds(workMs));
        const auto start = Clock::now();
        Kernel::Sleep(static_cast<unsigned>(pauseMs));
        const auto paused = Clock::now() - start;
        QVERIFY2(paused >= std::chrono::milliseconds(pauseMs), inMicroseconds(paused).constData());
    }
}

void SleepTest::aPauseOfNoLengthReturnsAtOnce()
{
    // The shortest of five, each right after another pause, so that the thread being put
    // off the processor now and then on a busy machine does not count against it.
    Clock::duration shortest = Clock::duration::max();
    for (int repeat = 0; repeat < 5; ++repeat) {
        Kernel::Sleep(20);
        const auto start = Clock::now();
        Kernel::Sleep(0);
        shortest = std::min(shortest, Clock::now() - start);
    }
    QVERIFY2(shortest < 1ms, inMicroseconds(shortest).constData());
}

void SleepTest::aSignalDuringAPauseDoesNotShortenIt()
{
    // The signals come at about 5, 10 and 15 ms, so a pause that ended at the first would measure
    // far below 40.
    const auto paused = pauseSignalledThrice(40);
    QVERIFY2(paused >= 40ms, inMicroseconds(paused).constData());
}

void SleepTest::duringAPauseTheTimerSlackIsOneNanosecond()
{
    const int slackBefore = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    QCOMPARE(prctl(PR_SET_TIMERSLACK, 123'456UL, 0UL, 0UL, 0UL), 0);
    // The handler keeps the lowest value, so a 1 left by an earlier test would otherwise pass for
    // a reading of this pause.
    lowestSlackSeen = -1;
    // Long enough that the signals, 5 ms apart, come inside it even on a busy machine.
    pauseSignalledThrice(200);
    // Put back before the comparison, since a failing QCOMPARE returns at once.
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slackBefore), 0UL, 0UL, 0UL);
    QCOMPARE(static_cast<int>(lowestSlackSeen), 1);
}

void SleepTest::theThreadsTimerSlackIsPutBack()
{
    const int slackBefore = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    const unsigned long chosenSlack = 123'456;
    QCOMPARE(prctl(PR_SET_TIMERSLACK, chosenSlack, 0UL, 0UL, 0UL), 0);
    Kernel::Sleep(1);
    const int slackAfter = prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slackBefore), 0UL, 0UL, 0UL);
    QCOMPARE(slackAfter, static_cast<int>(chosenSlack));
}

QTEST_APPLESS_MAIN(SleepTest)
#include "tst_sleep.moc"
