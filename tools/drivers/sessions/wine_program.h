#pragma once

#include "wine_desktop.h"
#include "x_program.h"

#include <memory>
#include <string>

namespace Sessions {

// A Windows program under Wine, driven as on X11 but for how it is seen to answer.
class WineProgram : public XProgram {
public:
    WineProgram(XDriver::XClient& x, qreal scale, const Drivers::ClientEnvironment& environment, const Launch& launch);

    // Wine offers no answer that the program gives once it has handled what came before.
    // Wine repaints an uncovered part of a window itself, from its own image of it, as it
    // reads the server's events: the repaint can come before the click read with it is
    // handed on. And no part of Pestrol's window that input leaves as it was is drawn anew
    // by the program: no control changes under the pointer, with the visual style or
    // without. So the window is pinged. Wine answers a ping as it reads the server's
    // events too, before it dispatches the input it read with it: only the answer to a
    // second ping, sent a while after the first was answered, follows what that input did.
    bool Answers(int timeoutMs = TimeBounds::AnswerMs) override;

private:
    XDriver::XClient& x_;
};

// Windows programs under Wine on an Xvfb server of its own, brought up as a
// WineDriver::WineDesktop in a copy of the build's prefix at the session's dpi (the tests'
// fixture and bench/run.sh make the prefixes with tests/e2e/make_wine_prefixes.sh). Wine's
// windows are X windows of the client area's size, so the program is clicked, read and
// closed as on X11. A launch of Pestrol as built starts the
// cross build's Pestrol.exe; its font set-up of a 5 x 13 cell becomes the Wine one of that
// cell, which a launch may give as well, and any other the system's fonts.
class WineSession : public Session<XProgram> {
public:
    using SystemColours = WineDriver::SystemColours;

    // dpi: 96, or one of the prefixes' others, 120, 144, 168 and 192. With colours, the prefix
    // has those and no visual style, as under a high-contrast theme. prefixes: the folder of
    // the prefixes made, when not the build's.
    explicit WineSession(int dpi = 96, const SystemColours& colours = {}, const std::string& prefixes = {});

    XDriver::XClient& X() { return session_.X(); }
    const std::string& DisplayName() const { return session_.DisplayName(); }
    std::unique_ptr<XProgram> Start(const Launch& launch = {}) override;
    std::unique_ptr<WineProgram> StartUnderWine(const Launch& launch = {});

private:
    XSession session_;
    Drivers::RuntimeDirectory runtimeDir_;
    WineDriver::WineDesktop wine_;
    int dpi_;
};

} // namespace Sessions
