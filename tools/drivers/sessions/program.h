#pragma once

#include "client_process.h"
#include "screen_pixels.h"
#include "time_bounds.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One way to drive a program on a display server of its own, as its user would: a
// session starts its server and starts programs on it, waits until a program's window is
// shown, clicks it, reads its pixels back from the server and asks it to close. The
// tests, the bench and the headless run drive Pestrol, its baselines and the tests' own
// programs through it.
namespace Sessions {

struct Launch {
    // FONTCONFIG_FILE for the program: by default the set-up of the 5 x 13 cell that
    // Form1's layout is given for; empty leaves the system's.
    QString fontConfig = QStringLiteral(FONTS_5X13);
    QStringList arguments;
    // Changes to the environment, in order: KEY=VALUE sets a variable, a bare NAME removes it.
    QStringList environment;
    // Standard error comes to Program::ErrorsSoFar rather than to ours.
    bool readErrors = false;
    // Runs in the new process just before it starts the program; only calls that are safe
    // between fork and exec, such as close or setrlimit.
    std::function<void()> inChild {};
    // The program to start: Pestrol as built, or another program that shows a window
    // "Form1" as Pestrol does.
    QString program = QStringLiteral(PESTROL_BINARY);
    // Standard output comes to the process's ReadLine rather than to ours.
    bool readOutput = false;
};

// One running program on a session's display server, as its user sees it. Areas are in
// the window's logical pixels, from the top-left corner of its client area; what is read
// comes at the session's scale.
class Program {
public:
    virtual ~Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits until the window is shown, has handled what the server told it as it was
    // mapped, and its pixels have settled.
    virtual bool Shown() = 0;
    virtual QSize ClientSize() = 0;
    virtual Drivers::Pixels Read(const QRect& area) = 0;
    // Presses and releases the first button over the middle of control.
    virtual void Click(const QRect& control) = 0;
    // Waits for the event loop to have handled what was sent before, and painted what that
    // changed: after a click on "kresli2", until the run has returned.
    virtual bool Answers(int timeoutMs = TimeBounds::AnswerMs) = 0;
    // The close request, as from the window's close button.
    virtual void RequestClose() = 0;

    Drivers::Pixels ReadClient();
    // The pixels once two reads 30 ms apart agree; none when they still change after
    // TimeBounds::SettleReads reads.
    std::optional<Drivers::Pixels> Settled(const QRect& area);
    // The exit status, or -1 when the process was still running at the deadline or was
    // ended by a signal.
    int WaitForExit(int timeoutMs = TimeBounds::ExitMs);
    // True once the process has ended, by an exit or a signal, by the deadline.
    bool Ended(int timeoutMs = TimeBounds::ExitMs);
    // With Launch::readErrors: what the program has written to standard error since the
    // last call, once it has written something or ended, or the timeout has passed. Asked
    // once the window shows or the process has ended, by when what it says is there: the
    // timeout runs out only when it said nothing.
    QString ErrorsSoFar(int timeoutMs = TimeBounds::ErrorsSaidMs);
    // With Launch::readErrors, once the process has ended: all it wrote to standard error
    // that no call before read.
    QString ErrorsLeft();
    long Pid() const { return static_cast<long>(process_.Pid()); }
    // Just before the fork.
    std::chrono::steady_clock::time_point Started() const { return started_; }
    XDriver::ClientProcess& Process() { return process_; }

protected:
    Program(const Drivers::ClientEnvironment& environment, const Launch& launch);

private:
    std::chrono::steady_clock::time_point started_;
    XDriver::ClientProcess process_;
};

// A display server of its own, where it starts programs as Shown, a kind of Program.
template <class Shown>
class Session {
public:
    virtual ~Session() = default;

    virtual std::unique_ptr<Shown> Start(const Launch& launch = {}) = 0;
    // None when the window did not show.
    std::unique_ptr<Shown> StartShown(const Launch& launch = {})
    {
        auto shown = Start(launch);
        return shown->Shown() ? std::move(shown) : nullptr;
    }
};

// The environment a session gives a program: its own, then the launch's changes.
Drivers::ClientEnvironment EnvironmentFor(const Launch& launch, std::string display, std::string runtimeDir,
                                          std::vector<std::string> own);

} // namespace Sessions
