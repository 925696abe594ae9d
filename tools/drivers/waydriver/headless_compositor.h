#pragma once

#include "child_process.h"
#include "screen_pixels.h"
#include "sway_ipc.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WayDriver {

// Where the compositor shows a client's window, in its layout's logical pixels.
struct View {
    long id = 0;
    std::string appId;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A headless sway of its own, with its own runtime folder and configuration; stopped and
// removed when destroyed. sway refuses to run as root, so under root it runs as nobody.
class HeadlessCompositor {
public:
    // configLines are added to the configuration, for example an output's mode and scale.
    explicit HeadlessCompositor(const std::vector<std::string>& configLines = {});
    ~HeadlessCompositor();
    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

    // The absolute path for WAYLAND_DISPLAY.
    const std::string& SocketPath() const { return socket_; }
    // The path of sway's IPC socket, for a connection of one's own such as SwayWindowEvents.
    const std::string& IpcSocketPath() const { return ipcSocket_; }

    // Runs one command on sway's IPC socket and returns once sway has carried it out;
    // false when sway refused it or no longer answers.
    bool Command(const std::string& command);
    std::optional<View> FindView(long pid, const std::string& title);
    // The output's pixels of that part of the layout, at the output's scale: at a scale that
    // splits pixels, every output pixel that the part touches.
    Drivers::Pixels Grab(int x, int y, int width, int height);

private:
    void Stop();
    // Connects to sway's IPC socket once sway answers on it; false while it does not yet.
    bool connectIpc();

    std::string directory_;
    std::string socket_;
    std::string ipcSocket_;
    double outputScale_ = 1;
    Launcher::Process server_;
    std::unique_ptr<SwayIpc> ipc_;
};

} // namespace WayDriver
