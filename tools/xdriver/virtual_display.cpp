/*
 * Starts an Xvfb server as a child process and learns from it which display it took. The
 * constructor forks, then reads the display number from a pipe whose write end the server
 * inherits, and returns only once the full number has arrived. The destructor stops the server, so
 * clients should be finished before then.
 */
#include "virtual_display.h"

#include "client_process.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <unistd.h>

namespace XDriver {
namespace {

// Where PATH finds a program; the name itself when it finds none, which exec then fails on.
std::string pathOf(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        // Without a further colon, find gives npos and min cuts it to the rest. For
        // "/usr/bin:/bin", end is 8 and 9 characters go; then end is 4 and min removes just those
        // 4, which ends the loop.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string candidate = std::string(folders.substr(0, end)) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return name;
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height, int depth, const std::vector<std::string>& serverArguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    const std::string displayFd = std::to_string(pipeEnds[1]);

    const std::string server = pathOf("Xvfb");
    // These pointers borrow from displayFd, screen and serverArguments, which must stay unchanged
    // until execv.
    std::vector<const char*> argv {"Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset"};
    for (const std::string& argument : serverArguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    server_ = fork();
    if (server_ == 0) {
        close(pipeEnds[0]);
        setpgid(0, 0);
        // The server goes with whoever started it, even when that one crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execv(server.c_str(), const_cast<char* const*>(argv.data()));
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(127);
    }
    // While the parent held this end open, a server that died would never cause end of file, and
    // the loop below would wait out its 20 s.
    close(pipeEnds[1]);
    if (server_ < 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }

    // Xvfb writes its display number once it accepts clients: in at most 0.5 s with four
    // tests on two cores.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollfd readable {pipeEnds[0], POLLIN, 0};
    char c = 0;
    // The newline marks the number as complete: "9", "9", newline gives ":99". A timeout or end of
    // file leaves c as something else.
    while (c != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1 || read(pipeEnds[0], &c, 1) != 1)
            break;
        if (c != '\n')
            number += c;
    }
    close(pipeEnds[0]);
    if (c != '\n' || number.empty()) {
        // A constructor that throws gets no destructor call, so the server must be stopped here.
        StopClient(server_);
        throw std::runtime_error("Xvfb did not start within 20 s (is it installed?)");
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    StopClient(server_);
}

} // namespace XDriver
