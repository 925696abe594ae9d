#pragma once

#include "click_with_ping.h"
#include "desk.h"
#include "x_program.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

class X11Desk;

// A program on the bench's X server whose window has been mapped and has answered a ping.
// Its run's clock starts at the answer to a ping sent between the click's press and its
// release, which comes just before the click is acted on, and stops at the answer to one
// sent 100 ms later, which comes once the run is over; one that comes sooner than the
// run's pauses stops the bench.
class X11Program : public ShownProgram {
public:
    X11Program(X11Desk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options);

    XDriver::Window Window() const { return window_; }
    // Posts a ping; AwaitAnswer waits for the answer to the last one posted.
    void Ping();
    void AwaitAnswer(std::chrono::seconds timeout);

    // Until the window's pixels are no longer the server's black, then a ping answered.
    void AwaitPainted(std::chrono::seconds timeout) override;
    // Raises the window above the others and gives it the keyboard, as a user's click would.
    void PointAtKresli2() override;
    // With a ping between the press and the release; AwaitAnswer then waits for its answer.
    void ClickKresli2() override;
    double AwaitRunEnd() override;
    void Close() override;

protected:
    // The program as its session drives it.
    Sessions::XProgram& Shown() { return *shown_; }

private:
    X11Desk& desk_;
    Sessions::XProgram* shown_ = nullptr;
    XDriver::Window window_ = 0;
    long stamp_ = 0;
    bool answered_ = false;
};

// A session on an X server of the bench's own: an XSession, or one that a derived desk
// gives, and a connection of the bench's that clicks with a ping through XTest.
class X11Desk : public Desk {
public:
    X11Desk(const std::string& fontConfig, std::string scratch);

    std::unique_ptr<ShownProgram> Start(std::string name, const std::vector<std::string>& command, const StartOptions& options) override;
    using Desk::Start;

    // The process's top-level window titled "Form1" (pid 0: any process's), at the server's
    // news that it is mapped; 0 when none is by the deadline.
    virtual XDriver::Window AwaitWindow(long pid, std::chrono::seconds timeout);

    const std::string& DisplayName() const { return displayName_; }
    XDriver::XClient& X() { return x_; }
    Sessions::Session<Sessions::XProgram>& Session() { return session_; }
    Bench::ClickWithPing& Click() { return click_; }

protected:
    // On the session of a derived desk, which outlives this.
    X11Desk(Sessions::Session<Sessions::XProgram>& session, XDriver::XClient& x, std::string displayName, const std::string& fontConfig,
            std::string scratch);

private:
    X11Desk(std::unique_ptr<Sessions::XSession> own, const std::string& fontConfig, std::string scratch);

    std::unique_ptr<Sessions::XSession> own_;
    Sessions::Session<Sessions::XProgram>& session_;
    XDriver::XClient& x_;
    std::string displayName_;
    Bench::ClickWithPing click_;
};

} // namespace Bench
