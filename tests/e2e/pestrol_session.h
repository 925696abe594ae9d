#pragma once

#include "virtual_display.h"
#include "x_client.h"

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace E2E {

// Where the window's layout puts things for the 5 x 13 base cell.
inline constexpr QRect PictureBox {16, 16, 672, 424};
inline constexpr QRect Button1 {24, 472, 216, 32};
inline constexpr QRect Button2 {480, 464, 192, 32};
inline constexpr QRect TextR {352, 456, 88, 20};
inline constexpr QRect TextG {352, 488, 88, 20};
inline constexpr QRect TextB {352, 528, 88, 20};
inline constexpr QSize ClientSize {712, 558};

struct Launch {
    QString fontConfig = QStringLiteral(FONTS_5X13);
    QStringList arguments;
    // KEY=VALUE pairs added to the environment.
    QStringList environment;
};

// One running Pestrol on the test's display.
class Pestrol {
public:
    explicit Pestrol(XDriver::XClient& x);
    ~Pestrol();
    Pestrol(const Pestrol&) = delete;
    Pestrol& operator=(const Pestrol&) = delete;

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
    bool Answers(int timeoutMs = 30000);
    // The exit status, or -1 when the process was still running at the deadline.
    int WaitForExit(int timeoutMs = 30000);
    long Pid() const { return static_cast<long>(process_.processId()); }
    QProcess& Process() { return process_; }

    // Pixels that stop changing between two reads.
    XDriver::Pixels Settled(const QRect& area);

private:
    XDriver::XClient& x_;
    QProcess process_;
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
    const std::string& DisplayName() const { return display_.Name(); }
    QProcessEnvironment Environment(const Launch& launch) const;

private:
    XDriver::VirtualDisplay display_;
    std::unique_ptr<XDriver::XClient> x_;
    QTemporaryDir runtimeDir_;
};

// Pixel checks.
QRect BoundingBoxOfOthers(const XDriver::Pixels& pixels, const XDriver::Rgb& background);
int CountOf(const XDriver::Pixels& pixels, const XDriver::Rgb& colour);
bool Near(const XDriver::Rgb& a, const XDriver::Rgb& b, int tolerance);

} // namespace E2E
