#include "session_bus.h"

#include "probe_failure.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace Bench {
namespace {

const char* const busVariable = "DBUS_SESSION_BUS_ADDRESS";

pid_t start(std::vector<std::string> command, int outputFd = -1, const std::string& display = {})
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!display.empty()) {
            setenv("DISPLAY", display.c_str(), 1);
            // The settings' defaults, whatever this machine's user has set: toolkit
            // accessibility off and no screen reader.
            setenv("GSETTINGS_BACKEND", "memory", 1);
        }
        if (outputFd >= 0)
            dup2(outputFd, STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Reads what the command prints, up to its end or the deadline.
std::string outputOf(const std::vector<std::string>& command, pid_t* stillRunning = nullptr)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw ProbeFailed(command.front(), "cannot make a pipe");
    const pid_t pid = start(command, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[256];
    for (;;) {
        pollfd ready {pipeEnds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) > 0) {
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            output.append(buffer, static_cast<std::size_t>(got));
            // The daemon prints its address and runs on.
            if (stillRunning && output.find('\n') != std::string::npos)
                break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            break;
    }
    close(pipeEnds[0]);
    if (stillRunning)
        *stillRunning = pid;
    else
        waitpid(pid, nullptr, 0);
    return output;
}

bool a11yBusIsUp()
{
    return outputOf({"/usr/bin/dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"})
               .find("boolean true")
        != std::string::npos;
}

void stop(pid_t pid)
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

SessionBus::SessionBus(const std::string& display)
{
    std::string address = outputOf({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}, &daemon_);
    if (address.empty() || address.back() != '\n')
        throw ProbeFailed("session bus", "dbus-daemon gave no address");
    address.pop_back();
    setenv(busVariable, address.c_str(), 1);
    launcher_ = start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, -1, display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!a11yBusIsUp()) {
        if (std::chrono::steady_clock::now() > deadline) {
            stop(launcher_);
            stop(daemon_);
            unsetenv(busVariable);
            throw ProbeFailed("session bus", "at-spi-bus-launcher did not take the name org.a11y.Bus within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

SessionBus::~SessionBus()
{
    stop(launcher_);
    stop(daemon_);
    unsetenv(busVariable);
}

} // namespace Bench
