#include "child_process.h"

#include <QProcess>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Launcher {
namespace {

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
// QProcess's own channels would not read output to its end: they close when the child
// exits, and lose what a child of its own still writes.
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

QProcessEnvironment processEnvironmentOf(const Environment& environment)
{
    QProcessEnvironment variables;
    for (const std::string& entry : environment.Entries()) {
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos)
            variables.insert(QString::fromStdString(entry.substr(0, equals)), QString::fromStdString(entry.substr(equals + 1)));
    }
    return variables;
}

// The child's side, between fork and exec: only calls that are safe there. The toolkit
// leaves the standard streams alone (forwarded channels) and execs once this returns.
void prepareChild(const int (&sources)[3], const Options& options, pid_t parent, const sigset_t& parentMask)
{
    // A signal that comes before exec takes its default action rather than the parent's handler.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            sigaction(signal, &action, nullptr);
        }
    }
    pthread_sigmask(SIG_SETMASK, &parentMask, nullptr);
    if (options.ownGroup)
        setpgid(0, 0);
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
    for (int stream = 0; stream < 3; ++stream) {
        if (from[stream] >= 0 && from[stream] != stream && dup2(from[stream], stream) < 0)
            _exit(127);
    }
    // Closed on exec rather than now: the toolkit reports a failed exec on one of them.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    for (const int fd : options.kept)
        fcntl(fd, F_SETFD, 0);
    if (options.inChild)
        options.inChild();
}

} // namespace

Process::Process() = default;

Process::Process(Options options) : process_(std::make_unique<QProcess>()), ownGroup_(options.ownGroup)
{
    if (options.command.empty())
        throw std::invalid_argument("no program to start");
    // Everything the child needs is made here; the toolkit finds the program on this
    // process's PATH and builds the child's argument and environment lists before fork.
    process_->setProgram(QString::fromStdString(options.command.front()));
    QStringList arguments;
    for (auto argument = options.command.begin() + 1; argument != options.command.end(); ++argument)
        arguments.append(QString::fromStdString(*argument));
    process_->setArguments(arguments);
    process_->setProcessEnvironment(processEnvironmentOf(options.environment));
    process_->setInputChannelMode(QProcess::ForwardedInputChannel);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    Plumbing plumbing(options);
    const pid_t parent = getpid();

    // Held until the child has dropped this process's handlers.
    sigset_t all;
    sigset_t mask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &mask);
    process_->setChildProcessModifier([&] { prepareChild(plumbing.sources, options, parent, mask); });
    process_->start();
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    process_->setChildProcessModifier({});
    pid_ = static_cast<pid_t>(process_->processId());
    if (pid_ <= 0)
        throw std::runtime_error("cannot start " + options.command.front() + ": " + process_->errorString().toStdString());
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
    : process_(std::move(other.process_)), pid_(std::exchange(other.pid_, -1)), ownGroup_(other.ownGroup_),
      output_(std::move(other.output_)), errors_(std::move(other.errors_))
{
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        end();
        process_ = std::move(other.process_);
        pid_ = std::exchange(other.pid_, -1);
        ownGroup_ = other.ownGroup_;
        output_ = std::move(other.output_);
        errors_ = std::move(other.errors_);
    }
    return *this;
}

bool Process::running() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout)
{
    if (running())
        process_->waitForFinished(static_cast<int>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 0)));
    if (!process_ || running())
        return std::nullopt;
    // The toolkit's own report of an exec that failed, as a shell gives it.
    if (process_->error() == QProcess::FailedToStart)
        return W_EXITCODE(127, 0);
    if (process_->exitStatus() == QProcess::CrashExit)
        return W_EXITCODE(0, process_->exitCode());
    return W_EXITCODE(process_->exitCode(), 0);
}

void Process::Signal(int signal)
{
    if (running())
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
    if (!running())
        return;
    Signal(SIGKILL);
    process_->waitForFinished(-1);
}

} // namespace Launcher
