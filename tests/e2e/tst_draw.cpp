#include "draw_behaviours.h"
#include "draw_picture.h"
#include "x_session.h"

#include <QTest>

#include <xcb/res.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace E2E;

namespace {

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

// The X clients of Pestrol's that are not the toolkit's, which owns the window: the layer's
// connection for fills, with its render picture, is the one there should be.
std::vector<uint32_t> fillClientsOf(xcb_connection_t* connection, XPestrol& pestrol)
{
    std::vector<uint32_t> others = clientsOf(connection, pestrol.Pid());
    std::erase(others, ownerOf(connection, pestrol.Window()));
    return others;
}

// Kills the layer's connection for fills. Fails the current test when there is not exactly
// one.
void killFillConnection(const std::string& displayName, XPestrol& pestrol)
{
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    const std::vector<uint32_t> others = fillClientsOf(connection, pestrol);
    if (others.size() == 1) {
        xcb_kill_client(connection, others.front());
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    xcb_disconnect(connection);
    QVERIFY2(others.size() == 1, qPrintable(QStringLiteral("%1 X clients of Pestrol's besides the toolkit's").arg(others.size())));
}

} // namespace

// The fills on an X server with the render extension: straight onto the window, on an X
// connection of their own.
class DrawTest : public DrawBehaviours {
    Q_OBJECT

protected:
    std::unique_ptr<Pestrol> StartShown(const Launch& launch, int scale) override;
    QStringList ScaleMeans() const override { return XSession::ScaleVariables(); }
    std::unique_ptr<Pestrol> StartScaled(const Launch& launch, const QString& means, qreal scale) override;
    // A fill is one request and a round trip.
    int FillMsAtMost(int scale) const override { return TimeBounds::FillOnX11.At(scale); }

private slots:
    void beforeAnyClickTheFillConnectionIsOpen();
    void afterTheFillConnectionIsKilledTheNextRunPaintsAndSaysSoOnce();
    void duringARunTheEventLoopAnswersNothing();
    void duringARunNothingIsRepaintedAndARepaintLosesTheRectangles();

private:
    XSession session_;
    std::optional<XSession> atTwice_;
    std::optional<XSession> scaled_;
};

std::unique_ptr<Pestrol> DrawTest::StartShown(const Launch& launch, int scale)
{
    if (scale == 1)
        return session_.StartShown(launch);
    if (!atTwice_)
        atTwice_.emplace(QSize(1600, 1200), 24, std::vector<std::string> {}, scale);
    return atTwice_->StartShown(launch);
}

std::unique_ptr<Pestrol> DrawTest::StartScaled(const Launch& launch, const QString& means, qreal scale)
{
    scaled_.emplace(QSize(1600, 1200), 24, std::vector<std::string> {}, scale, means.toStdString());
    return scaled_->StartShown(launch);
}

void DrawTest::beforeAnyClickTheFillConnectionIsOpen()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    // The layer opens it in the event loop's pass after the first paint, before the window
    // has answered.
    QVERIFY(pestrol->Answers());
    xcb_connection_t* connection = xcb_connect(session_.DisplayName().c_str(), nullptr);
    const std::size_t fillClients = fillClientsOf(connection, *pestrol).size();
    xcb_disconnect(connection);
    QCOMPARE(fillClients, std::size_t {1});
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
    const std::optional<Drivers::Pixels> before = pestrol->Settled(AboveTheControls);
    QVERIFY(before);
    QCOMPARE(CountOf(*before, Red), 0);

    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    CheckPicture(*before, pestrol->Read(AboveTheControls));
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
    const QString said = pestrol->ErrorsSoFar();
    QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.contains(QLatin1String("X connection for drawing was lost")), qPrintable(said));
}

void DrawTest::duringARunTheEventLoopAnswersNothing()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    XDriver::XClient& x = session_.X();
    QVERIFY(StartRun(*pestrol));

    // The fills are on screen, and the event loop does not run: the handler has not returned.
    x.PostPing(pestrol->Window(), 4711);
    QVERIFY2(!x.AwaitPong(4711, TimeBounds::UnansweredDuringARun), "the event loop answered during the run");
    QVERIFY(x.AwaitPong(4711, std::chrono::milliseconds(TimeBounds::AnswerMs)));
}

void DrawTest::duringARunNothingIsRepaintedAndARepaintLosesTheRectangles()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const Drivers::Rgb background = pestrol->Read(QRect(2, 2, 1, 1)).At(0, 0);
    XDriver::XClient& x = session_.X();
    QVERIFY(StartRun(*pestrol));

    // Cover and uncover a corner of the first rectangle, which the run does not paint again:
    // the window would have to repaint it.
    const QRect covered = QRect(-6, -6, 24, 24).translated(FirstRectangle.topLeft());
    x.MapWindowOver(pestrol->Window(), covered.x(), covered.y(), covered.width(), covered.height());
    x.DestroyCover();
    // Time enough to repaint for a window whose event loop ran, still inside the run.
    QTest::qSleep(TimeBounds::RepaintedIfTheLoopRanMs);
    const Drivers::Pixels duringRun = pestrol->Read(covered);
    QVERIFY2(CountOf(duringRun, Red) + CountOf(duringRun, background) == 0, "the window repainted during the run");

    QVERIFY(pestrol->Answers());
    const std::optional<Drivers::Pixels> repainted = pestrol->Settled(covered);
    QVERIFY(repainted);
    QCOMPARE(CountOf(*repainted, background), covered.width() * covered.height());
    QCOMPARE(pestrol->Read(QRect(FirstRectangle.bottomLeft(), QSize(1, 1))).At(0, 0), Red);
}

QTEST_GUILESS_MAIN(DrawTest)
#include "tst_draw.moc"
