#include "wayland_session.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace E2E;

namespace {

constexpr int WindowsAtOnce = 8;
// Four windows across and two down, apart, so that each is clicked and watched in full.
const std::vector<std::string> roomForEightWindows {"output HEADLESS-1 mode 3000x1300",
                                                    "for_window [app_id=\"pestrol\"] floating enable"};

QPoint gridPosition(int index)
{
    return {10 + (index % 4) * 740, 10 + (index / 4) * 640};
}

// How many rounds of eight closes to make: one in the suite; more to measure how often
// a close leaves the process running.
int rounds()
{
    bool isNumber = false;
    const int given = qEnvironmentVariableIntValue("PESTROL_CLOSE_ROUNDS", &isNumber);
    return isNumber && given > 0 ? given : 1;
}

} // namespace

// The process ends once its window is closed, whether it was idle or had made a run, with
// several windows on the compositor at once. Qt 6.4's Wayland platform could hang in its
// teardown now and then, after any close.
class CloseOnWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void everyClosedWindowEndsItsProcessWithStatusZero();
};

void CloseOnWaylandTest::everyClosedWindowEndsItsProcessWithStatusZero()
{
    WaylandSession session(roomForEightWindows);
    int closes = 0;
    std::vector<std::string> failures;
    for (int round = 0; round < rounds(); ++round) {
        std::vector<std::unique_ptr<WaylandPestrol>> windows;
        for (int index = 0; index < WindowsAtOnce; ++index) {
            auto pestrol = session.StartShown();
            QVERIFY2(pestrol, "no window Form1 of the process");
            const QPoint at = gridPosition(index);
            QVERIFY(session.Compositor().Command("[con_id=" + std::to_string(pestrol->View().id) + "] move absolute position "
                                                 + std::to_string(at.x()) + " " + std::to_string(at.y())));
            // The window's content lies inside its border and below its title.
            QTRY_VERIFY(QRect(at, QSize(40, 40)).contains(QPoint(pestrol->View().x, pestrol->View().y)));
            windows.push_back(std::move(pestrol));
        }
        // Every other window makes a run and has answered again before it is closed. The
        // style shows the pointer over a button only in the active window: a click on the
        // picture makes the window active first.
        for (int index = 1; index < WindowsAtOnce; index += 2)
            windows[index]->Click(Button2);
        for (int index = 1; index < WindowsAtOnce; index += 2) {
            windows[index]->Click(PictureBox);
            QVERIFY(windows[index]->Answers());
        }

        QElapsedTimer sinceTheCloses;
        sinceTheCloses.start();
        for (auto& pestrol : windows)
            pestrol->RequestClose();
        for (int index = 0; index < WindowsAtOnce; ++index) {
            // The eight share one bound from their closes: still running after it is a hang.
            const int status = windows[index]->WaitForExit(int(std::max<qint64>(0, TimeBounds::ClosedEndsMs - sinceTheCloses.elapsed())));
            ++closes;
            if (status != 0)
                failures.push_back("round " + std::to_string(round) + ", window " + std::to_string(index)
                                   + (index % 2 ? " (after a run)" : " (idle)") + ": "
                                   + (status < 0 ? "still running " + std::to_string(TimeBounds::ClosedEndsMs / 1000) + " s after its close" : "status " + std::to_string(status)));
        }
    }
    qInfo("%d closes, %d of them not ended with status 0 within %d s", closes, int(failures.size()), TimeBounds::ClosedEndsMs / 1000);
    for (const std::string& failure : failures)
        qInfo("%s", failure.c_str());
    QVERIFY(failures.empty());
}

QTEST_GUILESS_MAIN(CloseOnWaylandTest)
#include "tst_close_wayland.moc"
