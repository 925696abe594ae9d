#pragma once

#include "child_environment.h"
#include "child_output.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Launcher {

// Where one of a child's standard streams goes.
struct Stream {
    enum class Kind { Inherited, Null, Piped, Descriptor };

    static Stream Inherited() { return {Kind::Inherited, -1}; }
    // /dev/null.
    static Stream Null() { return {Kind::Null, -1}; }
    // A pipe to this process, read through Process::Output or Process::Errors; for
    // standard output and standard error only.
    static Stream Piped() { return {Kind::Piped, -1}; }
    // A descriptor of this process, which keeps it.
    static Stream Descriptor(int fd) { return {Kind::Descriptor, fd}; }

    Kind kind = Kind::Inherited;
    int fd = -1;
};

struct Options {
    // The program, as a path or a name to find on this process's PATH, then its arguments.
    std::vector<std::string> command;
    Environment environment = Environment::Inherited();
    Stream input = Stream::Inherited();
    Stream output = Stream::Inherited();
    Stream error = Stream::Inherited();
    // Descriptors the child keeps, at their numbers; besides these it has only its
    // standard streams.
    std::vector<int> kept {};
    // The child leads a process group of its own, and signals go to the whole group.
    bool ownGroup = false;
    // Sent to the child when the thread that started it ends; 0 sends nothing.
    int deathSignal = 0;
    // Runs in the child just before exec. It may only make calls that are safe between
    // fork and exec, such as close or setrlimit.
    std::function<void()> inChild {};
};

// A child process. One that still runs when this is destroyed is killed and reaped.
class Process {
public:
    // No process.
    Process() = default;
    // Throws std::runtime_error when no process could be made; a program that cannot be
    // executed ends with status 127.
    explicit Process(Options options);
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;

    pid_t Pid() const { return pid_; }
    // Its wait status once it has ended; none while it still runs at the deadline.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // Nothing once it has been reaped.
    void Signal(int signal);
    // SIGTERM, then SIGKILL when it has not ended within grace; it is reaped either way.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

    ChildOutput& Output() { return output_; }
    ChildOutput& Errors() { return errors_; }

private:
    void end();

    pid_t pid_ = -1;
    bool ownGroup_ = false;
    std::optional<int> status_;
    ChildOutput output_;
    ChildOutput errors_;
};

} // namespace Launcher
