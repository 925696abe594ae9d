#include "child_process.h"

#include "build_programs.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

// Not QProcess: under a user-mode emulator its fork fails (qemu-aarch64-static with Qt 6.4:
// EINVAL), so no child of the arm64 suite would start.
namespace Launcher {
namespace {

using Clock = std::chrono::steady_clock;

class OwnedFd {
public:
    OwnedFd() = default;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    void Reset(int fd)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// What the child's standard streams are made from: a descriptor each, or -1 for this
// process's own. The ends of the pipes that stay here are the parent's to read.
struct Plumbing {
    explicit Plumbing(const Options& options)
    {
        const Stream* streams[3] = {&options.input, &options.output, &options.error};
        for (int stream = 0; stream < 3; ++stream) {
            switch (streams[stream]->kind) {
            case Stream::Kind::Inherited:
                break;
            case Stream::Kind::Descriptor:
                sources[stream] = streams[stream]->fd;
                break;
            case Stream::Kind::Null:
                // Streams that go to /dev/null share one descriptor, opened for both reading and
                // writing.
                if (null.Get() < 0)
                    null.Reset(open("/dev/null", O_RDWR | O_CLOEXEC));
                if (null.Get() < 0)
                    throw std::runtime_error("cannot open /dev/null");
                sources[stream] = null.Get();
                break;
            case Stream::Kind::Piped: {
                if (stream == STDIN_FILENO)
                    throw std::invalid_argument("a child's standard input cannot be piped");
                int ends[2];
                if (pipe2(ends, O_CLOEXEC) != 0)
                    throw std::runtime_error("cannot make a pipe for a child");
                parentEnds[stream].Reset(ends[0]);
                childEnds[stream].Reset(ends[1]);
                // sources only borrows the number; childEnds owns the descriptor and closes it
                // with the Plumbing.
                sources[stream] = ends[1];
                break;
            }
            }
        }
    }

    int sources[3] = {-1, -1, -1};
    OwnedFd null;
    OwnedFd childEnds[3];
    OwnedFd parentEnds[3];
};

// Where PATH finds a program; the name itself when it finds none, which exec then fails on.
std::string pathOf(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    for (;;) {
        // An empty part of PATH means the current folder: with "/a::/b", the name x is tried as
        // /a/x, ./x and /b/x.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, end);
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == folders.size())
            return name;
        folders.remove_prefix(end + 1);
    }
}

// The pointers lead into the strings of words, which must therefore stay alive and unchanged until
// exec. The null pointer at the end is what execve takes as the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The child's side, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeProgram(const char* program, char* const* argv, char* const* envp, const int (&sources)[3],
                                const Options& options, pid_t parent, const sigset_t& parentMask)
{
    // A signal that comes before exec takes its default action rather than the parent's handler.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        // Ignored signals are left alone, so the program inherits them as ignored.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            sigaction(signal, &action, nullptr);
        }
    }
    pthread_sigmask(SIG_SETMASK, &parentMask, nullptr);
    if (options.ownGroup)
        setpgid(0, 0);
    // The death signal only covers a parent that ends after prctl. If it ended between fork and
    // prctl, getppid no longer gives its pid, and the child exits here instead of running on
    // without it.
    if (options.deathSignal != 0 && (prctl(PR_SET_PDEATHSIG, options.deathSignal) != 0 || getppid() != parent))
        _exit(127);
    int from[3];
    for (int stream = 0; stream < 3; ++stream) {
        from[stream] = sources[stream];
        // A standard stream that another is made from moves out of the way first.
        if (from[stream] >= 0 && from[stream] < 3 && from[stream] != stream) {
            from[stream] = fcntl(from[stream], F_DUPFD_CLOEXEC, 3);
            if (from[stream] < 0)
                _exit(127);
        }
    }
    // With output made from 2 and error from 1, the loop above has copied both to, say, 5 and 6,
    // and this one puts 5 on 1 and 6 on 2. Without the copies, the first dup2 would overwrite 1
    // before error was made from it. dup2 also leaves the new descriptor open across exec.
    for (int stream = 0; stream < 3; ++stream) {
        if (from[stream] >= 0 && from[stream] != stream && dup2(from[stream], stream) < 0)
            _exit(127);
    }
    // Marks the descriptors instead of closing them, so that those in kept can be unmarked next
    // and inChild still finds them open. The order matters: unmarking first would be undone here.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    for (const int fd : options.kept)
        fcntl(fd, F_SETFD, 0);
    if (options.inChild)
        options.inChild();
    execve(program, argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

// A program of a cross build runs under the build's emulator, as CTest runs the tests.
std::vector<std::string> underEmulatorWhereBuilt(std::vector<std::string> command)
{
    if (emulator.empty() || !command.front().starts_with(buildFolder))
        return command;
    std::vector<std::string> emulated(emulator.begin(), emulator.end());
    emulated.insert(emulated.end(), command.begin(), command.end());
    return emulated;
}

} // namespace

Process::Process(Options options) : ownGroup_(options.ownGroup)
{
    if (options.command.empty())
        throw std::invalid_argument("no program to start");
    options.command = underEmulatorWhereBuilt(std::move(options.command));
    // Everything the child needs is made here.
    const std::string program = pathOf(options.command.front());
    const std::vector<char*> argv = pointersTo(options.command);
    std::vector<std::string> entries = options.environment.Entries();
    const std::vector<char*> envp = pointersTo(entries);
    Plumbing plumbing(options);
    const pid_t parent = getpid();

    // Held until the child has dropped this process's handlers.
    sigset_t all;
    sigset_t mask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &mask);
    pid_ = fork();
    if (pid_ == 0)
        becomeProgram(program.c_str(), argv.data(), envp.data(), plumbing.sources, options, parent, mask);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + program);
    // A signal to the group then reaches the child even before it has made the group itself.
    if (ownGroup_)
        setpgid(pid_, pid_);
    output_ = ChildOutput(plumbing.parentEnds[STDOUT_FILENO].Release());
    errors_ = ChildOutput(plumbing.parentEnds[STDERR_FILENO].Release());
}

Process::~Process()
{
    end();
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), ownGroup_(other.ownGroup_), status_(std::exchange(other.status_, std::nullopt)),
      output_(std::move(other.output_)), errors_(std::move(other.errors_))
{
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        // The process held so far is killed and reaped before its pid_ is overwritten.
        end();
        pid_ = std::exchange(other.pid_, -1);
        ownGroup_ = other.ownGroup_;
        status_ = std::exchange(other.status_, std::nullopt);
        output_ = std::move(other.output_);
        errors_ = std::move(other.errors_);
    }
    return *this;
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // Asks once per millisecond without blocking, and at least once even with a timeout of 0. The
    // status is kept because waitpid gives it only once; later calls return the stored one.
    while (pid_ > 0 && !status_) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_)
            status_ = status;
        else if ((ended < 0 && errno != EINTR) || Clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status_;
}

void Process::Signal(int signal)
{
    // After reaping, the system may give the same pid to another process, so nothing is sent then.
    // A negative pid addresses the whole group.
    if (pid_ > 0 && !status_)
        kill(ownGroup_ ? -pid_ : pid_, signal);
}

void Process::Stop(std::chrono::milliseconds grace)
{
    Signal(SIGTERM);
    if (!Wait(grace))
        end();
}

void Process::end()
{
    if (pid_ <= 0 || status_)
        return;
    // SIGKILL cannot be caught or ignored, so the wait below needs no timeout.
    Signal(SIGKILL);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended == pid_)
        status_ = status;
}

} // namespace Launcher
