#pragma once

#include "wine_program.h"
#include "x11_desk.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace Bench {

class WineDesk;

// A Windows program under Wine on the Wine desk. Wine's windows are X windows of the
// client area's size, and Wine answers _NET_WM_PING, so the program is shown, clicked,
// timed and closed as on X11: a ping is answered as the program's thread reads the X
// server's events, which it does before it acts on the input it read with them, and not
// during a run, whose waits for no messages read none.
class WineProgram : public X11Program {
public:
    // command: a Windows program and its arguments.
    WineProgram(WineDesk& desk, std::string name, const std::vector<std::string>& command, const Desk::StartOptions& options);

    // Waits as the session waits for the window to answer.
    void AwaitPainted(std::chrono::seconds timeout) override;
};

// The Wine session the Wine desk lives on, made before the desk's X11 part, which drives it.
struct WineDeskSession {
    Sessions::WineSession session;
};

// The X11 desk on a WineSession: Wine brought up as the tests bring it up, in a copy of the
// prefix made at 96 dpi in the bench's folder of prefixes, whose wineserver and desktop
// process run from the desk's start to its end, so that every program is started into the
// same running prefix.
class WineDesk : private WineDeskSession, public X11Desk {
public:
    // wineFontConfig: the Wine font set-up of the layout's cell.
    WineDesk(const std::string& wineFontConfig, std::string scratch, const std::string& prefixes);

    // Starts the command, a Windows program and its arguments, under Wine.
    std::unique_ptr<ShownProgram> Start(std::string name, const std::vector<std::string>& command, const StartOptions& options) override;
    using Desk::Start;
    XDriver::Window AwaitWindow(long pid, std::chrono::seconds timeout) override;

private:
    // Told of the window manager's frames as they are mapped.
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> frames_;
};

} // namespace Bench
