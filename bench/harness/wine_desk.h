#pragma once

#include "client_process.h"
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

    // Wine's windows leave no unpainted pixel to wait on: the answer to a ping sent a
    // while after the first was answered follows what was read with the first.
    void AwaitPainted(std::chrono::seconds timeout) override;
};

// The X11 desk with a window manager, as Wine expects of a desktop, and a Wine prefix of
// its own: a copy, through hard links but with registries of its own, of the one made once
// in the bench's folder of prefixes (as the tests under Wine make theirs). Its wineserver
// runs from the desk's start to its end, so that every program is started into the same
// running prefix, with its desktop process already up.
class WineDesk : public X11Desk {
public:
    // wineFontConfig: the Wine font set-up of the layout's cell.
    WineDesk(const std::string& wineFontConfig, std::string scratch, const std::string& prefixes);
    // Ends what Wine still runs in the desk's prefix, and removes it.
    ~WineDesk() override;

    // Starts the command, a Windows program and its arguments, under Wine.
    std::unique_ptr<ShownProgram> Start(std::string name, const std::vector<std::string>& command, const StartOptions& options) override;
    using Desk::Start;
    XDriver::Window AwaitWindow(long pid, std::chrono::seconds timeout) override;

private:
    std::string prefix_;
    // Its standard error, where it says that Debian's menu is missing, is not read.
    XDriver::ClientProcess windowManager_;
    // Told of the window manager's frames as they are mapped.
    _XDisplay* frames_;
};

} // namespace Bench
