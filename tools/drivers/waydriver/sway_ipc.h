#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace WayDriver {

// One connection to sway's IPC socket. Throws std::runtime_error when sway cannot be
// reached or stops answering.
class SwayIpc {
public:
    explicit SwayIpc(const std::string& socketPath);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // Runs a command and returns once sway has carried it out; false when it refused it.
    bool Command(const std::string& command);
    // The JSON of GET_TREE.
    std::string Tree();
    // The JSON of GET_OUTPUTS.
    std::string Outputs();

protected:
    enum Type : unsigned { RunCommand = 0, Subscribe = 2, GetOutputs = 3, GetTree = 4, WindowEvent = 0x80000003 };
    struct Message {
        unsigned type = 0;
        std::string payload;
    };
    void send(Type type, const std::string& payload);
    // The next message; none when nothing came before the deadline.
    std::optional<Message> receive(std::chrono::steady_clock::time_point deadline);
    // The reply's payload.
    std::string request(Type type, const std::string& payload);

private:
    int fd_ = -1;
};

// A window that sway has begun to show, as its "new" window event tells of it.
struct NewWindow {
    long conId = 0;
    long pid = 0;
    // When it was read here: sway sends it as it maps the window.
    std::chrono::steady_clock::time_point seen;
};

// sway's window events, from the moment this is made.
class SwayWindowEvents : SwayIpc {
public:
    explicit SwayWindowEvents(const std::string& socketPath);

    // The next window that sway shows; none when none comes before the deadline.
    std::optional<NewWindow> Next(std::chrono::steady_clock::time_point deadline);
};

} // namespace WayDriver
