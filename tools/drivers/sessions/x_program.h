#pragma once

#include "program.h"
#include "virtual_display.h"

#include <memory>
#include <string>
#include <vector>

namespace Sessions {

// A program on the session's X server, driven through XTest.
class XProgram : public Program {
public:
    XProgram(XDriver::XClient& x, qreal scale, const Drivers::ClientEnvironment& environment, const Launch& launch);

    bool Shown() override;
    QSize ClientSize() override;
    Drivers::Pixels Read(const QRect& area) override;
    void Click(const QRect& control) override;
    // The server's repaint of a corner of the margin: the window covers it again only once
    // its event loop has handled all that came before, which the toolkit hands on in order.
    bool Answers(int timeoutMs = TimeBounds::AnswerMs) override;
    void RequestClose() override;

    XDriver::Window Window() const { return window_; }
    // For a caller that saw the window shown by a clock of its own, in place of Shown.
    void SeenShownAs(XDriver::Window window) { window_ = window; }
    // Each key is handled before the next is sent, as when a person types: keys sent
    // faster than the toolkit reads them may be taken for auto-repeat. False, with a
    // warning that names the key, when the window did not answer after it.
    [[nodiscard]] bool Press(const std::string& keyName);
    // Stops at the first key the window did not answer after.
    [[nodiscard]] bool Type(const std::string& text);

private:
    QRect onServer(const QRect& area) const;

    XDriver::XClient& x_;
    qreal scale_;
    XDriver::Window window_ = 0;
};

// An Xvfb server of its own. At a scale other than 1 its clients scale their windows
// by it, through the toolkit's variable scaleVariable (QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS); a window scaled by its launch's own environment instead is read
// and clicked in the server's pixels.
class XSession : public Session<XProgram> {
public:
    // serverArguments go to the X server as well.
    explicit XSession(QSize screen = {1600, 1200}, int depth = 24, const std::vector<std::string>& serverArguments = {},
                      qreal scale = 1, const std::string& scaleVariable = "QT_SCALE_FACTOR");

    // The toolkit's variables that scale a window.
    static QStringList ScaleVariables() { return {QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("QT_SCREEN_SCALE_FACTORS")}; }

    XDriver::XClient& X() { return *x_; }
    std::unique_ptr<XProgram> Start(const Launch& launch = {}) override;
    // The value of DISPLAY for the session's server, for a client that connects to it itself.
    const std::string& DisplayName() const { return display_.Name(); }

private:
    XDriver::VirtualDisplay display_;
    std::unique_ptr<XDriver::XClient> x_;
    Drivers::RuntimeDirectory runtimeDir_;
    qreal scale_;
    std::string scaleVariable_;
};

} // namespace Sessions
