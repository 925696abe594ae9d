#include "draw_picture.h"
#include "pestrol_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <xcb/res.h>

#include <chrono>
#include <cstdlib>
#include <vector>

using namespace E2E;
using namespace std::chrono_literals;

namespace {

// User and system CPU time of a process so far.
std::chrono::milliseconds cpuTimeOf(long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the CPU time of process " + std::to_string(pid));
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const long ticks = fields.at(11).toLong() + fields.at(12).toLong();
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

// The X clients of a process, by their resource id base: the server knows each local
// client's process.
std::vector<uint32_t> clientsOf(xcb_connection_t* connection, long pid)
{
    const xcb_res_client_id_spec_t everyClientsPid {0, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_res_query_client_ids_reply_t* ids
        = xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &everyClientsPid), nullptr);
    std::vector<uint32_t> clients;
    if (!ids)
        return clients;
    for (auto id = xcb_res_query_client_ids_ids_iterator(ids); id.rem; xcb_res_client_id_value_next(&id)) {
        const auto& [client, length] = *id.data;
        if (*xcb_res_client_id_value_value(id.data) == static_cast<uint32_t>(pid))
            clients.push_back(client.client);
    }
    std::free(ids);
    return clients;
}

uint32_t ownerOf(xcb_connection_t* connection, XDriver::Window resource)
{
    const xcb_res_client_id_spec_t owner {static_cast<uint32_t>(resource), XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_res_query_client_ids_reply_t* ids
        = xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &owner), nullptr);
    uint32_t client = 0;
    if (ids && ids->num_ids) {
        const auto& [owning, length] = *xcb_res_query_client_ids_ids_iterator(ids).data;
        client = owning.client;
    }
    std::free(ids);
    return client;
}

// Kills the one X client of Pestrol's that is not the toolkit's, which owns the window: the
// layer's connection for fills, with its render picture. Fails the current test when there
// is not exactly one.
void killFillConnection(const std::string& displayName, Pestrol& pestrol)
{
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    std::vector<uint32_t> others = clientsOf(connection, pestrol.Pid());
    std::erase(others, ownerOf(connection, pestrol.Window()));
    if (others.size() == 1) {
        xcb_kill_client(connection, others.front());
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    xcb_disconnect(connection);
    QVERIFY2(others.size() == 1, qPrintable(QStringLiteral("%1 X clients of Pestrol's besides the toolkit's").arg(others.size())));
}

} // namespace

class DrawTest : public QObject {
    Q_OBJECT

private slots:
    void aRunPaintsBothRectanglesAndNothingElse();
    void oneFillBlendsOverTheRedBeneathIt_data();
    void oneFillBlendsOverTheRedBeneathIt();
    void afterTheFillConnectionIsKilledTheNextRunPaintsAndSaysSoOnce();
    void fillsAreOnScreenWhileTheRunHoldsTheWindow();
    void duringARunNothingIsRepaintedAndARepaintLosesTheRectangles();
    void aClickDuringARunStartsOneMoreRunAfterIt();
    void aCloseRequestDuringARunClosesOnceItHasReturned();
    void theCpuIsNearlyIdleDuringARun();
    void atTwiceTheScaleTheRectanglesScaleWithThePictureBox();

private:
    Session session_;
};

void DrawTest::aRunPaintsBothRectanglesAndNothingElse()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const XDriver::Pixels before = pestrol->Read(AboveTheControls);

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const XDriver::Pixels afterOneRun = pestrol->Read(AboveTheControls);
    CheckPicture(before, afterOneRun);

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(pestrol->Read(AboveTheControls).rgb == afterOneRun.rgb);
}

void DrawTest::oneFillBlendsOverTheRedBeneathIt_data()
{
    AddBlendRows();
}

void DrawTest::oneFillBlendsOverTheRedBeneathIt()
{
    CheckOneBlend(session_);
}

void DrawTest::afterTheFillConnectionIsKilledTheNextRunPaintsAndSaysSoOnce()
{
    Launch readingErrors;
    readingErrors.readErrors = true;
    auto pestrol = session_.StartShown(readingErrors);
    QVERIFY(pestrol);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());

    killFillConnection(session_.DisplayName(), *pestrol);
    if (QTest::currentTestFailed())
        return;
    // The window repaints what the run painted, so that only the next run can paint it again.
    session_.X().MapWindowOver(pestrol->Window(), 0, 0, AboveTheControls.width(), AboveTheControls.height());
    session_.X().DestroyCover();
    QVERIFY(pestrol->Answers());
    const std::optional<XDriver::Pixels> before = pestrol->Settled(AboveTheControls);
    QVERIFY(before);
    QCOMPARE(CountOf(*before, Red), 0);

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    CheckPicture(*before, pestrol->Read(AboveTheControls));
    session_.X().RequestClose(pestrol->Window());
    QCOMPARE(pestrol->WaitForExit(), 0);
    const QString said = pestrol->ErrorsSoFar();
    QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.contains(QLatin1String("X connection for drawing was lost")), qPrintable(said));
}

void DrawTest::fillsAreOnScreenWhileTheRunHoldsTheWindow()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    XDriver::XClient& x = session_.X();
    QElapsedTimer run;
    run.start();
    QVERIFY(StartRun(*pestrol));
    QCOMPARE(pestrol->Read(QRect(FirstRectangle.topLeft(), QSize(1, 1))).At(0, 0), Red);

    // The fills are on screen, and the event loop does not run: the handler has not returned.
    // The half second ends well inside the run's pauses, however slowly the first fill showed.
    x.PostPing(pestrol->Window(), 4711);
    QVERIFY2(!x.AwaitPong(4711, 500ms), "the event loop answered during the run");

    QVERIFY(x.AwaitPong(4711, 30s));
    // The 256 pauses, each ending up to 1 ms late when the cores are busy (5376 ms), 257
    // fills of at most 1 ms each with their round trip under ASan with four tests on two
    // cores (257 ms), and up to 300 ms to see the first fill and the answer: 5933 ms. Twice
    // the run, or pauses of 30 ms (7680 ms), fail it.
    const qint64 held = run.elapsed();
    QVERIFY2(held >= PausesOfARun && held <= 6500, qPrintable(QStringLiteral("the run held the window for %1 ms").arg(held)));
}

void DrawTest::duringARunNothingIsRepaintedAndARepaintLosesTheRectangles()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const XDriver::Rgb background = pestrol->Read(QRect(2, 2, 1, 1)).At(0, 0);
    XDriver::XClient& x = session_.X();
    QVERIFY(StartRun(*pestrol));

    // Cover and uncover a corner of the first rectangle, which the run does not paint again:
    // the window would have to repaint it.
    const QRect covered = QRect(-6, -6, 24, 24).translated(FirstRectangle.topLeft());
    x.MapWindowOver(pestrol->Window(), covered.x(), covered.y(), covered.width(), covered.height());
    x.DestroyCover();
    // Time enough to repaint for a window whose event loop ran, still inside the run.
    QTest::qSleep(300);
    const XDriver::Pixels duringRun = pestrol->Read(covered);
    QVERIFY2(CountOf(duringRun, Red) + CountOf(duringRun, background) == 0, "the window repainted during the run");

    QVERIFY(pestrol->Answers());
    const std::optional<XDriver::Pixels> repainted = pestrol->Settled(covered);
    QVERIFY(repainted);
    QCOMPARE(CountOf(*repainted, background), covered.width() * covered.height());
    QCOMPARE(pestrol->Read(QRect(FirstRectangle.bottomLeft(), QSize(1, 1))).At(0, 0), Red);
}

void DrawTest::aClickDuringARunStartsOneMoreRunAfterIt()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    QElapsedTimer runs;
    runs.start();
    QVERIFY(StartRun(*pestrol));
    pestrol->Click(Button2);
    // Two runs take at most 11 s under ASan with four tests on two cores.
    QVERIFY(pestrol->Answers(60000));
    QVERIFY2(runs.elapsed() >= 2 * PausesOfARun, qPrintable(QStringLiteral("two runs took only %1 ms").arg(runs.elapsed())));
}

void DrawTest::aCloseRequestDuringARunClosesOnceItHasReturned()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    QElapsedTimer run;
    run.start();
    QVERIFY(StartRun(*pestrol));
    session_.X().RequestClose(pestrol->Window());
    QCOMPARE(pestrol->WaitForExit(), 0);
    QVERIFY2(run.elapsed() >= PausesOfARun, qPrintable(QStringLiteral("closed after %1 ms").arg(run.elapsed())));
}

void DrawTest::theCpuIsNearlyIdleDuringARun()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const auto cpuBefore = cpuTimeOf(pestrol->Pid());
    QElapsedTimer run;
    run.start();
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    const auto cpu = cpuTimeOf(pestrol->Pid()) - cpuBefore;
    // A busy wait would take the whole run; blocking sleeps leave it a small fraction: at
    // most 40 ms under ASan with four tests on two cores, where a busy wait still gets a
    // core's share of more than a fifth.
    QVERIFY2(cpu.count() * 5 < run.elapsed(), qPrintable(QStringLiteral("%1 ms of CPU in a run of %2 ms").arg(cpu.count()).arg(run.elapsed())));
}

void DrawTest::atTwiceTheScaleTheRectanglesScaleWithThePictureBox()
{
    auto pestrol = session_.StartShown({QStringLiteral(FONTS_5X13), {}, {QStringLiteral("QT_SCALE_FACTOR=2")}});
    QVERIFY(pestrol);
    QCOMPARE(pestrol->ClientSize(), QSize(1424, 1116));
    const XDriver::Pixels before = pestrol->Read(AboveTheControlsAtTwice);

    // "kresli2" at twice (480, 464, 192, 32).
    pestrol->Click(QRect(960, 928, 384, 64));
    QVERIFY(pestrol->Answers());
    CheckPicture(before, pestrol->Read(AboveTheControlsAtTwice), FirstRectangleAtTwice, SecondRectangleAtTwice);
}

QTEST_GUILESS_MAIN(DrawTest)
#include "tst_draw.moc"
