#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Launcher {

// The reading end of a pipe a child writes to; closed when destroyed.
class ChildOutput {
public:
    // Nothing to read.
    ChildOutput() = default;
    explicit ChildOutput(int fd);
    ~ChildOutput();
    ChildOutput(ChildOutput&& other) noexcept;
    ChildOutput& operator=(ChildOutput&& other) noexcept;

    // What has come since the last read, once something has come or the writers have all
    // closed their ends, or the timeout has passed.
    std::string ReadSome(std::chrono::milliseconds timeout);
    // The next line, without its newline; none when no whole line has come by the deadline.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Everything up to the end; none when the writers still have it open at the deadline.
    std::optional<std::string> ReadToEnd(std::chrono::milliseconds timeout);
    // True once the writers have all closed their ends.
    bool Ended() const { return ended_; }

private:
    // Appends what comes within the timeout; false when nothing has.
    bool fill(std::chrono::milliseconds timeout);
    void close();

    int fd_ = -1;
    std::string buffer_;
    bool ended_ = false;
};

} // namespace Launcher
