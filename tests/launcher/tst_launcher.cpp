/*
 * Tests the launcher on real child processes, mostly short shell scripts, and checks what they
 * print, inherit and leave behind. Tests that need only the text go through outputOf(); those that
 * look at streams, status or pid keep a Process of their own. Waits and reads have deadlines, so a
 * child that hangs fails its test instead of blocking the run. One test looks into /proc and so
 * needs Linux.
 */
#include "child_process.h"
#include "output_of.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Launcher::Environment;
using Launcher::Options;
using Launcher::Process;
using Launcher::Stream;

namespace {

Options shell(const std::string& script)
{
    Options options;
    options.command = {"/bin/sh", "-c", script};
    return options;
}

// A failure becomes a text that no test expects, so a comparison shows it. The options are taken
// by value, which lets a caller change its own and run them again.
std::string outputOf(Options options)
{
    return Launcher::OutputOf(std::move(options), 10s).value_or("(failed)");
}

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeSetsReplacesOrRemovesAVariable();
    void theChildHasExactlyTheEnvironmentGiven();
    void outputAndErrorsArePipedApart();
    void aStandardStreamCanGoWhereThisProcessHasAnotherOne();
    void inputFromNullEndsAtOnce();
    void aKeptDescriptorIsTheChildsAndNoOtherIs();
    void theHookRunsInTheChildBeforeExec();
    void aProgramIsFoundOnThePath();
    void aProgramThatCannotRunEndsWithStatus127();
    void aWaitEndsAtItsDeadline();
    void stopEndsTheChildWithSigterm();
    void aChildIsReapedWhenDestroyed_data();
    void aChildIsReapedWhenDestroyed();
    void aChildOfItsOwnGroupLeadsIt();
    void outputOfIsNoneOnAFailureOrADeadline();
    void linesAreReadOneByOne();
    void outputIsReadToItsEndPastTheChildsOwn();
};

void LauncherTest::aChangeSetsReplacesOrRemovesAVariable()
{
    Environment environment;
    environment.Apply("A=1");
    environment.Apply("B=2");
    // Only the first equals sign separates, so the value is "3=4". The replaced variable moves
    // behind B, and the comparison below depends on that order.
    environment.Apply("A=3=4");
    QCOMPARE(environment.Entries(), (std::vector<std::string> {"B=2", "A=3=4"}));
    // A change without an equals sign removes the variable.
    environment.Apply("B");
    environment.Remove("A");
    QVERIFY(environment.Entries().empty());
}

void LauncherTest::theChildHasExactlyTheEnvironmentGiven()
{
    Options options;
    options.command = {"/usr/bin/env"};
    options.environment.Set("PESTROL_LAUNCHER_TEST", "set");
    options.environment.Remove("HOME");
    const std::string inherited = outputOf(options);
    QVERIFY(inherited.find("PESTROL_LAUNCHER_TEST=set\n") != std::string::npos);
    // HOME could be the first line, with no line feed before it, hence the second check.
    QVERIFY(inherited.find("\nHOME=") == std::string::npos && !inherited.starts_with("HOME="));

    // A default Environment is empty, unlike the one that Options starts with. The program is
    // named by its full path, so it needs no PATH.
    options.environment = Environment();
    options.environment.Set("ONLY", "this");
    QCOMPARE(outputOf(options), std::string("ONLY=this\n"));
}

void LauncherTest::outputAndErrorsArePipedApart()
{
    Options options = shell("echo out; echo err >&2");
    options.output = Stream::Piped();
    options.error = Stream::Piped();
    Process process(std::move(options));
    // Reading one stream to its end before the other works because the error text is far smaller
    // than a pipe's capacity.
    QCOMPARE(process.Output().ReadToEnd(10s).value_or("(none)"), std::string("out\n"));
    QCOMPARE(process.Errors().ReadToEnd(10s).value_or("(none)"), std::string("err\n"));
    QCOMPARE(process.Wait(10s).value_or(-1), 0);
}

void LauncherTest::aStandardStreamCanGoWhereThisProcessHasAnotherOne()
{
    // Standard error goes to this process's standard output, which is a pipe for the while.
    int ours[2];
    QVERIFY(pipe(ours) == 0);
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(ours[1], STDOUT_FILENO);
    // Descriptor 1 is now this process's only write end of the pipe.
    close(ours[1]);
    std::string piped;
    {
        Options options = shell("echo out; echo err >&2");
        options.output = Stream::Piped();
        options.error = Stream::Descriptor(STDOUT_FILENO);
        Process process(std::move(options));
        piped = process.Output().ReadToEnd(10s).value_or("(none)");
        process.Wait(10s);
    }
    // Restoring standard output closes that write end. With the child gone too, the read below
    // ends even if nothing was written, and the checks, which may print or return early, come
    // after the restoring.
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    char buffer[16] = {};
    const ssize_t got = read(ours[0], buffer, sizeof buffer - 1);
    close(ours[0]);
    QCOMPARE(piped, std::string("out\n"));
    QCOMPARE(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), std::string("err\n"));
}

void LauncherTest::inputFromNullEndsAtOnce()
{
    Options options;
    options.command = {"/bin/cat"};
    // cat copies its input until it ends, so empty output with success shows that the input ended
    // at once.
    options.input = Stream::Null();
    QCOMPARE(outputOf(options), std::string());
}

void LauncherTest::aKeptDescriptorIsTheChildsAndNoOtherIs()
{
    int kept[2];
    int other[2];
    QVERIFY(pipe(kept) == 0 && pipe(other) == 0);
    const std::string keptFd = std::to_string(kept[1]);
    const std::string otherFd = std::to_string(other[1]);
    // The final echo prints in either case and makes the script succeed; without it, the test for
    // a descriptor that is rightly absent would end the shell with status 1.
    Options options = shell("echo kept >&" + keptFd + "; test -e /proc/self/fd/" + otherFd + " && echo leaked; echo done");
    options.kept.push_back(kept[1]);
    const std::string said = outputOf(options);
    // The write ends are closed before the read, which would otherwise block if the child had
    // written nothing.
    close(kept[1]);
    close(other[1]);
    char buffer[16] = {};
    const ssize_t got = read(kept[0], buffer, sizeof buffer - 1);
    close(kept[0]);
    close(other[0]);
    QCOMPARE(said, std::string("done\n"));
    QCOMPARE(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), std::string("kept\n"));
}

void LauncherTest::theHookRunsInTheChildBeforeExec()
{
    Options options = shell("ulimit -n");
    options.inChild = [] {
        const rlimit limit {16, 16};
        // A resource limit survives exec, so the shell reports the 16 set here.
        setrlimit(RLIMIT_NOFILE, &limit);
    };
    QCOMPARE(outputOf(options), std::string("16\n"));
}

void LauncherTest::aProgramIsFoundOnThePath()
{
    Options options;
    options.command = {"echo", "found"};
    QCOMPARE(outputOf(options), std::string("found\n"));
}

void LauncherTest::aProgramThatCannotRunEndsWithStatus127()
{
    Options options;
    options.command = {"pestrol-launcher-test-no-such-program"};
    Process process(std::move(options));
    const std::optional<int> status = process.Wait(10s);
    // A program that is not found is reported as an ordinary exit with the status that shells use
    // for it, not by an exception from the constructor.
    QVERIFY(status && WIFEXITED(*status));
    QCOMPARE(WEXITSTATUS(*status), 127);
}

void LauncherTest::aWaitEndsAtItsDeadline()
{
    // With exec, sleep takes the shell's place and pid, so ending the child leaves no sleeping
    // grandchild behind.
    Process process(shell("exec sleep 30"));
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!process.Wait(100ms));
    // The lower bound shows that the wait lasted its time, the upper one that it did not last
    // until the child's own end.
    QVERIFY(waited.elapsed() >= 100 && waited.elapsed() < 5000);
}

void LauncherTest::stopEndsTheChildWithSigterm()
{
    Options options;
    options.command = {"sleep", "30"};
    Process process(std::move(options));
    process.Stop();
    // A wait of no length is enough, because Stop() returns only once the child has ended, and its
    // status is kept.
    const std::optional<int> status = process.Wait(0ms);
    QVERIFY(status && WIFSIGNALED(*status));
    QCOMPARE(WTERMSIG(*status), SIGTERM);
}

void LauncherTest::aChildIsReapedWhenDestroyed_data()
{
    QTest::addColumn<std::string>("script");
    QTest::addColumn<bool>("endsBeforehand");
    QTest::newRow("still running, so killed") << std::string("exec sleep 30") << false;
    QTest::newRow("ended, never waited for") << std::string("exit 3") << true;
}

void LauncherTest::aChildIsReapedWhenDestroyed()
{
    QFETCH(std::string, script);
    QFETCH(bool, endsBeforehand);
    pid_t pid = -1;
    {
        Process process(shell(script));
        pid = process.Pid();
        QVERIFY(pid > 0);
        siginfo_t ended {};
        if (endsBeforehand)
            QCOMPARE(waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT), 0);
    }
    // There is no such child left to wait for. The signal 0 below would still succeed on a zombie,
    // so its failure shows that the pid is gone.
    QCOMPARE(waitpid(pid, nullptr, WNOHANG), -1);
    QCOMPARE(kill(pid, 0), -1);
}

void LauncherTest::aChildOfItsOwnGroupLeadsIt()
{
    Options options = shell("sleep 30");
    options.ownGroup = true;
    Process process(std::move(options));
    // Holds right after construction: the group must be in place by the time the constructor
    // returns.
    QCOMPARE(getpgid(process.Pid()), process.Pid());
    process.Stop();
    QVERIFY(process.Wait(0ms));
}

void LauncherTest::outputOfIsNoneOnAFailureOrADeadline()
{
    // Output from a program that fails is dropped, not returned in part.
    QVERIFY(!Launcher::OutputOf(shell("echo said; exit 1"), 10s));
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!Launcher::OutputOf(shell("exec sleep 30"), 100ms));
    QVERIFY(waited.elapsed() < 5000);
}

void LauncherTest::linesAreReadOneByOne()
{
    Options options = shell("printf 'one\\ntwo\\nrest'");
    options.output = Stream::Piped();
    Process process(std::move(options));
    QCOMPARE(process.Output().ReadLine(10s).value_or("(none)"), std::string("one"));
    QCOMPARE(process.Output().ReadLine(10s).value_or("(none)"), std::string("two"));
    // The last piece has no line feed, so it is no line. It stays in the buffer, where ReadSome()
    // finds it after the end.
    QVERIFY(!process.Output().ReadLine(10s));
    QVERIFY(process.Output().Ended());
    QCOMPARE(process.Output().ReadSome(0ms), std::string("rest"));
}

void LauncherTest::outputIsReadToItsEndPastTheChildsOwn()
{
    // More than a pipe holds, then a line from a grandchild after the child has exited.
    std::string expected;
    // The numbers come to 588,895 bytes, while a Linux pipe holds 64 KiB by default: seq would
    // block for good if the output were read only after the child's exit.
    for (int line = 1; line <= 100000; ++line)
        expected += std::to_string(line) + "\n";
    expected += "tail\n";
    // The shell exits at once, but the subshell in the background still holds the pipe's write
    // end. Output that stopped at the child's exit would lack the tail.
    QCOMPARE(outputOf(shell("seq 100000; (sleep 0.2; echo tail) &")), expected);
}

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
