/*
 * Starts a client with pipes on just the streams the caller asked for, then turns what the process
 * reports into text, a window or one status number. The waits take a timeout and report its
 * passing as an empty result or 0.
 */
#include "client_process.h"

#include <sys/wait.h>
#include <utility>

namespace XDriver {

ClientProcess::ClientProcess(const std::vector<std::string>& command, const Drivers::ClientEnvironment& environment, bool readErrors,
                             const std::function<void()>& inChild, bool readOutput)
{
    Launcher::Options options = Drivers::ClientLaunch(command, environment);
    if (readErrors)
        options.error = Launcher::Stream::Piped();
    if (readOutput)
        options.output = Launcher::Stream::Piped();
    options.inChild = inChild;
    process_ = Launcher::Process(std::move(options));
}

std::string ClientProcess::ReadErrors(std::chrono::milliseconds timeout)
{
    return process_.Errors().ReadSome(timeout);
}

std::optional<std::string> ClientProcess::ReadLine(std::chrono::milliseconds timeout)
{
    return process_.Output().ReadLine(timeout);
}

Window ClientProcess::WaitForWindow(XClient& x, const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Looks in slices of 50 ms, so that a client that ends early is noticed between them rather
    // than at the deadline. Even a timeout of 0 gets one look.
    do {
        if (const Window window = x.WaitForWindow(Pid(), title, std::chrono::milliseconds(50)))
            return window;
        if (WaitForExit(std::chrono::milliseconds(0)))
            return 0;
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

std::optional<int> ClientProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const std::optional<int> status = process_.Wait(timeout);
    if (!status)
        return std::nullopt;
    // One int holds both outcomes: exit(3) gives 3, an end by SIGKILL gives -9.
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
}

} // namespace XDriver
