/*
 * Starts programs on an X server and times them by pings, which a program answers when it reads
 * its events. Each ping carries a new stamp, and stamp_ with answered_ records which answer is
 * awaited and whether it has come. A run is PointAtKresli2, ClickKresli2 and AwaitRunEnd in that
 * order, the last relying on the ping that the click posted.
 */
#include "x11_desk.h"

#include "form1_boxes.h"

#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

// A run's 256 pauses of 20 ms.
const double shortestRunMs = 256 * 20;

// The count is shared by all programs and never reuses a stamp, so a late answer to an earlier
// ping is not taken for the current one.
long nextStamp()
{
    static long stamp = 1000;
    return ++stamp;
}

} // namespace

X11Program::X11Program(X11Desk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options)
    : ShownProgram(std::move(name)), desk_(desk)
{
    Start([&] {
        auto started = desk_.Session().Start(desk_.LaunchOf(command, options));
        // A plain pointer kept before ownership passes out with the return; shown_ does not own
        // the program.
        shown_ = started.get();
        return started;
    });
    window_ = desk_.AwaitWindow(options.anyProcess ? 0 : Pid(), options.timeout);
    if (!window_)
        Fail("showed no window within " + std::to_string(options.timeout.count()) + " s");
    shown_->SeenShownAs(window_);
    Ping();
    AwaitAnswer(options.timeout);
    // Includes the first ping's round trip, so start-up ends when the program answers and not when
    // its window is mapped.
    startupMs_ = duration<double, std::milli>(Clock::now() - Started()).count();
}

void X11Program::Ping()
{
    stamp_ = nextStamp();
    answered_ = false;
    desk_.X().PostPing(window_, stamp_);
}

void X11Program::AwaitAnswer(seconds timeout)
{
    // Once the answer has been seen, a further call for the same ping returns at once.
    if (!answered_)
        answered_ = desk_.X().AwaitPong(stamp_, timeout);
    if (!answered_)
        Fail("did not answer a ping within " + std::to_string(timeout.count()) + " s");
}

void X11Program::AwaitPainted(seconds timeout)
{
    // Unpainted, the window shows the server's black; the toolkit may answer the first
    // ping before it paints, or after.
    const auto deadline = Clock::now() + timeout;
    // One pixel near the corner stands for the whole window, so a program that paints black there
    // would count as unpainted until the deadline.
    while (desk_.X().Read(window_, 2, 2, 1, 1).At(0, 0) == Drivers::Rgb {0, 0, 0}) {
        if (Clock::now() > deadline)
            Fail("painted nothing within " + std::to_string(timeout.count()) + " s");
        std::this_thread::sleep_for(milliseconds(10));
    }
    Ping();
    AwaitAnswer(timeout);
}

void X11Program::PointAtKresli2()
{
    desk_.X().Focus(window_);
    std::this_thread::sleep_for(milliseconds(300));
}

void X11Program::ClickKresli2()
{
    stamp_ = nextStamp();
    answered_ = false;
    desk_.Click().At(window_, Form1Boxes::Button2.MiddleX(), Form1Boxes::Button2.MiddleY(), stamp_);
}

double X11Program::AwaitRunEnd()
{
    AwaitAnswer(seconds(30));
    const auto dispatched = Clock::now();
    // Gives the program time to act on the click, so that the next ping waits behind the run. The
    // pause lies inside the measured time and adds nothing to it while the run is longer than 100
    // ms.
    std::this_thread::sleep_for(milliseconds(100));
    Ping();
    AwaitAnswer(seconds(30));
    const double run = duration<double, std::milli>(Clock::now() - dispatched).count();
    // A program that read its events during a run would answer that ping there.
    if (run < shortestRunMs)
        Fail("answered a ping " + std::to_string(run) + " ms after a click, sooner than a run's pauses");
    return run;
}

void X11Program::Close()
{
    shown_->RequestClose();
    AwaitExit();
}

X11Desk::X11Desk(const std::string& fontConfig, std::string scratch) : X11Desk(std::make_unique<Sessions::XSession>(), fontConfig, std::move(scratch))
{
}

// The members are set in the order they are declared: own_ takes the session first, and the
// references and the clicking connection are then drawn from it.
X11Desk::X11Desk(std::unique_ptr<Sessions::XSession> own, const std::string& fontConfig, std::string scratch)
    : Desk(fontConfig, std::move(scratch)), own_(std::move(own)), session_(*own_), x_(own_->X()), displayName_(own_->DisplayName()),
      click_(displayName_)
{
}

// own_ stays empty here, and the session belongs to the derived desk.
X11Desk::X11Desk(Sessions::Session<Sessions::XProgram>& session, XDriver::XClient& x, std::string displayName, const std::string& fontConfig,
                 std::string scratch)
    : Desk(fontConfig, std::move(scratch)), session_(session), x_(x), displayName_(std::move(displayName)), click_(displayName_)
{
}

XDriver::Window X11Desk::AwaitWindow(long pid, seconds timeout)
{
    return x_.AwaitMap(pid, "Form1", timeout);
}

std::unique_ptr<ShownProgram> X11Desk::Start(std::string name, const std::vector<std::string>& command, const StartOptions& options)
{
    return std::make_unique<X11Program>(*this, std::move(name), command, options);
}

} // namespace Bench
