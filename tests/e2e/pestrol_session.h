#pragma once

#include "client_process.h"
#include "form1_layout.h"
#include "virtual_display.h"
#include "x_client.h"

#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace E2E {

constexpr QRect toRect(const Form1Layout::Box& box)
{
    return {box.x, box.y, box.width, box.height};
}

// Where the window's layout puts things for the 5 x 13 base cell.
inline constexpr QRect PictureBox = toRect(Form1Layout::PictureBox);
inline constexpr QRect Button1 = toRect(Form1Layout::Button1);
inline constexpr QRect Button2 = toRect(Form1Layout::Button2);
inline constexpr QRect Label1 = toRect(Form1Layout::Label1);
inline constexpr QRect Label2 = toRect(Form1Layout::Label2);
inline constexpr QRect Label3 = toRect(Form1Layout::Label3);
inline constexpr QRect TextR = toRect(Form1Layout::TextR);
inline constexpr QRect TextG = toRect(Form1Layout::TextG);
inline constexpr QRect TextB = toRect(Form1Layout::TextB);
inline constexpr QSize ClientSize {Form1Layout::ClientWidth, Form1Layout::ClientHeight};

struct Launch {
    QString fontConfig = QStringLiteral(FONTS_5X13);
    QStringList arguments;
    // Changes to the environment, in order: KEY=VALUE sets a variable, a bare NAME removes it.
    QStringList environment;
    // Standard error comes to Pestrol::ErrorsSoFar rather than to the test's.
    bool readErrors = false;
    // Runs in the new process just before it starts Pestrol; only calls that are safe
    // between fork and exec, such as close or setrlimit.
    std::function<void()> inChild {};
    // The program to start: Pestrol, or a test's own program on the layer that shows a
    // window "Form1" as Pestrol does.
    QString program = QStringLiteral(PESTROL_BINARY);
};

// One running Pestrol on the test's display.
class Pestrol {
public:
    Pestrol(XDriver::XClient& x, const std::vector<std::string>& command, const XDriver::ClientEnvironment& environment,
            const Launch& launch);

    // Waits until the window is shown, answers pings and its pixels have settled.
    bool Shown();
    XDriver::Window Window() const { return window_; }
    QSize ClientSize();

    XDriver::Pixels Read(const QRect& area);
    XDriver::Pixels ReadClient();
    void Click(const QRect& control);
    // Each key is handled before the next is sent, as when a person types: keys sent
    // faster than the toolkit reads them may be taken for auto-repeat.
    void Press(const std::string& keyName);
    void Type(const std::string& text);
    // Waits for the event loop to have handled what was sent before, and painted what that
    // changed: after a click on "kresli2", until the run has returned. The toolkit answers
    // a ping as it reads it, before it dispatches the input read with it, and paints in a
    // later turn of its loop; the second ping is answered only once both are done.
    // Each default timeout here is five times the longest the test waits for, a run or a
    // close during one: at most 6 s under ASan with four tests on two cores.
    bool Answers(int timeoutMs = 30000);
    // The exit status, or -1 when the process was still running at the deadline or was
    // ended by a signal.
    int WaitForExit(int timeoutMs = 30000);
    // True once the process has ended, by an exit or a signal, by the deadline.
    bool Ended(int timeoutMs = 30000);
    long Pid() const { return static_cast<long>(process_.Pid()); }
    // With Launch::readErrors: what Pestrol has written to standard error since the last
    // call, once it has written something or ended, or the timeout has passed. The tests
    // ask once the window shows or the process has ended, by when what it says is there:
    // the timeout runs out only when it said nothing.
    QString ErrorsSoFar(int timeoutMs = 2000);

    // The pixels once two reads 30 ms apart agree; none when they still change after a
    // hundred reads.
    std::optional<XDriver::Pixels> Settled(const QRect& area);

private:
    XDriver::XClient& x_;
    XDriver::ClientProcess process_;
    XDriver::Window window_ = 0;
};

// Each test binary runs its own X server.
class Session {
public:
    // serverArguments go to the X server as well.
    explicit Session(QSize screen = {1600, 1200}, int depth = 24, const std::vector<std::string>& serverArguments = {});

    XDriver::XClient& X() { return *x_; }
    std::unique_ptr<Pestrol> Start(const Launch& launch = {});
    std::unique_ptr<Pestrol> StartShown(const Launch& launch = {});
    // The value of DISPLAY for the session's server, for a test that connects to it itself.
    const std::string& DisplayName() const { return display_.Name(); }

private:
    XDriver::ClientEnvironment clientEnvironment(const Launch& launch) const;

    XDriver::VirtualDisplay display_;
    std::unique_ptr<XDriver::XClient> x_;
    XDriver::RuntimeDirectory runtimeDir_;
};

// Pixel checks.
// What read gives once two reads 30 ms apart agree; nothing when they still differ after a
// hundred reads, 3 s and more. A shown window settles at the first or second, in at most
// 0.7 s under ASan with four tests on two cores.
std::optional<XDriver::Pixels> SettledPixels(const std::function<XDriver::Pixels()>& read);
QRect BoundingBoxOfOthers(const XDriver::Pixels& pixels, const XDriver::Rgb& background);
int CountOf(const XDriver::Pixels& pixels, const XDriver::Rgb& colour);
bool Near(const XDriver::Rgb& a, const XDriver::Rgb& b, int tolerance);

} // namespace E2E
