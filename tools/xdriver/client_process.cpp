#include "client_process.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace XDriver {
namespace {

// Variables that would send a client elsewhere or change how it looks.
constexpr const char* scrubbed[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "FONTCONFIG_FILE", "QT_QPA_PLATFORM",
                                    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                    "QT_FONT_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

std::string nameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

void change(std::vector<std::string>& entries, const std::string& change)
{
    const std::string name = nameOf(change);
    std::erase_if(entries, [&](const std::string& old) { return nameOf(old) == name; });
    if (change.find('=') != std::string::npos)
        entries.push_back(change);
}

std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

RuntimeDirectory::RuntimeDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pestrol-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a runtime directory");
    path_ = pattern;
}

RuntimeDirectory::~RuntimeDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ClientEnvironmentOf(const ClientEnvironment& environment)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = nameOf(*entry);
        if (std::none_of(std::begin(scrubbed), std::end(scrubbed), [&](const char* scrubbedName) { return name == scrubbedName; }))
            entries.emplace_back(*entry);
    }
    if (!environment.display.empty())
        entries.push_back("DISPLAY=" + environment.display);
    entries.push_back("XDG_RUNTIME_DIR=" + environment.runtimeDir);
    entries.push_back("QT_QPA_PLATFORM=xcb");
    if (!environment.fontConfig.empty())
        entries.push_back("FONTCONFIG_FILE=" + environment.fontConfig);
    for (const std::string& entry : environment.extra)
        change(entries, entry);
    return entries;
}

pid_t StartClient(const std::vector<std::string>& command, const ClientEnvironment& environment, const ClientStart& start)
{
    // Everything the child needs is made here: between fork and exec it only calls
    // functions that are safe there.
    std::vector<std::string> words = command;
    std::vector<std::string> entries = ClientEnvironmentOf(environment);
    const std::vector<char*> argv = pointersTo(words);
    const std::vector<char*> envp = pointersTo(entries);

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (pid == 0) {
        if (start.outputFd >= 0)
            dup2(start.outputFd, STDOUT_FILENO);
        if (start.errorFd >= 0)
            dup2(start.errorFd, STDERR_FILENO);
        if (start.inChild)
            start.inChild();
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

std::optional<int> AwaitExit(pid_t pid, std::chrono::milliseconds timeout)
{
    if (pid < 1)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return status;
        if (ended < 0 || std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void StopClient(pid_t pid, std::chrono::milliseconds grace)
{
    if (pid < 1)
        return;
    kill(pid, SIGTERM);
    if (AwaitExit(pid, grace))
        return;
    kill(pid, SIGKILL);
    AwaitExit(pid, grace);
}

ClientProcess::ClientProcess(const std::vector<std::string>& command, const ClientEnvironment& environment, bool readErrors,
                             const std::function<void()>& inChild)
{
    int errorEnds[2] = {-1, -1};
    if (readErrors && pipe2(errorEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for a client's standard error");
    try {
        pid_ = StartClient(command, environment, {-1, errorEnds[1], inChild});
    } catch (...) {
        for (int end : errorEnds)
            if (end >= 0)
                close(end);
        throw;
    }
    if (readErrors)
        close(errorEnds[1]);
    errors_ = errorEnds[0];
}

ClientProcess::~ClientProcess()
{
    if (!reaped_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        AwaitExit(pid_, std::chrono::seconds(5));
    }
    if (errors_ >= 0)
        close(errors_);
}

std::string ClientProcess::ReadErrors(std::chrono::milliseconds timeout)
{
    std::string said;
    if (errors_ < 0)
        return said;
    pollfd readable {errors_, POLLIN, 0};
    int wait = static_cast<int>(timeout.count());
    char buffer[4096];
    while (poll(&readable, 1, wait) == 1) {
        const ssize_t got = read(errors_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(got));
        wait = 0;
    }
    return said;
}

Window ClientProcess::WaitForWindow(XClient& x, const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (const Window window = x.WaitForWindow(pid_, title, std::chrono::milliseconds(50)))
            return window;
        if (WaitForExit(std::chrono::milliseconds(0)))
            return 0;
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

std::optional<int> ClientProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (reaped_)
        return exitCode_;
    const std::optional<int> status = AwaitExit(pid_, timeout);
    if (!status)
        return std::nullopt;
    reaped_ = true;
    exitCode_ = WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
    return exitCode_;
}

} // namespace XDriver
