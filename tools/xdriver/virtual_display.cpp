#include "virtual_display.h"

#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace XDriver {

VirtualDisplay::VirtualDisplay(int width, int height, int depth, const std::vector<std::string>& serverArguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    const std::string displayFd = std::to_string(pipeEnds[1]);

    server_ = fork();
    if (server_ == 0) {
        close(pipeEnds[0]);
        setpgid(0, 0);
        // The server goes with whoever started it, even when that one crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<const char*> argv {"Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset"};
        for (const std::string& argument : serverArguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(pipeEnds[1]);
    if (server_ < 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }

    std::string number;
    char c;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (number.empty()) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

} // namespace XDriver
