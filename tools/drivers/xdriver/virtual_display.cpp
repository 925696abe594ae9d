/*
 * Starts Xvfb and learns from a pipe which display number it took, so a constructed object already
 * has a server that accepts clients. Failure to start or to report in time throws instead.
 */
#include "virtual_display.h"

#include "time_bounds.h"

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

namespace XDriver {

VirtualDisplay::VirtualDisplay(int width, int height, int depth, const std::vector<std::string>& serverArguments)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    // Xvfb writes its display number there once it accepts clients.
    Launcher::ChildOutput displayNumber(pipeEnds[0]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);

    Launcher::Options options;
    options.command = {"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    options.command.insert(options.command.end(), serverArguments.begin(), serverArguments.end());
    // The pipe is close-on-exec, yet Xvfb must find this end open under the very number given to
    // -displayfd.
    options.kept.push_back(pipeEnds[1]);
    options.ownGroup = true;
    // The server goes with whoever started it, even when that one crashes.
    options.deathSignal = SIGTERM;
    try {
        server_ = Launcher::Process(std::move(options));
    } catch (const std::exception&) {
        close(pipeEnds[1]);
        throw std::runtime_error("cannot start Xvfb");
    }
    // A pipe reaches end of file only when its last write end closes, so a copy left open here
    // would hide Xvfb's early end from the reader.
    close(pipeEnds[1]);

    const std::optional<std::string> number = displayNumber.ReadLine(TimeBounds::XServerStarts);
    if (!number || number->empty()) {
        // The destructor does not run when the constructor throws.
        server_.Stop();
        throw std::runtime_error("Xvfb did not start within " + std::to_string(TimeBounds::XServerStarts.count()) + " s (is it installed?)");
    }
    // A line "7" becomes ":7".
    name_ = ":" + *number;
}

VirtualDisplay::~VirtualDisplay()
{
    server_.Stop();
}

} // namespace XDriver
