/*
 * Runs two small programs that throw, one from a Click handler and one from a form's constructor,
 * and checks how their processes end. Each data row gives the program, the argument that picks
 * what it throws, and the exact text expected on standard error. The test reads that pipe to its
 * end and then checks for a normal exit with status 1.
 */
#include "child_process.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <sys/wait.h>

using namespace std::chrono_literals;

class ExceptionExitTest : public QObject {
    Q_OBJECT

private slots:
    void anExceptionOutOfTheProgramEndsTheProcessWithOneLine_data();
    void anExceptionOutOfTheProgramEndsTheProcessWithOneLine();
};

void ExceptionExitTest::anExceptionOutOfTheProgramEndsTheProcessWithOneLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("line");
    const QString click = QStringLiteral(THROWING_CLICK);
    const QString form = QStringLiteral(THROWING_FORM);
    // The message is thrown with a newline after "lost"; the expected text has a space there,
    // which keeps the report on one line.
    QTest::newRow("a Click handler's standard exception")
        << click << QStringLiteral("runtime_error")
        << QStringLiteral("Pestrol: the Click handler of \"thrower\" threw std::runtime_error: the picture is lost for good\n");
    QTest::newRow("a Click handler's value of another type")
        << click << QStringLiteral("int") << QStringLiteral("Pestrol: the Click handler of \"thrower\" threw int\n");
    // The form adds the same button twice, and the second Add throws before the constructor
    // reaches its own throw of 42.
    QTest::newRow("the layer's exception in a form's constructor")
        << form << QStringLiteral("add_twice")
        << QStringLiteral("Pestrol: WinMain threw std::invalid_argument: Controls().Add: the control already belongs to a control\n");
    QTest::newRow("a value of another type from a form's constructor")
        << form << QStringLiteral("int") << QStringLiteral("Pestrol: WinMain threw int\n");
}

void ExceptionExitTest::anExceptionOutOfTheProgramEndsTheProcessWithOneLine()
{
    QFETCH(QString, program);
    QFETCH(QString, thrown);
    QFETCH(QString, line);
    // Declared before the process, so it is destroyed after it and the directory outlives the
    // child.
    const QTemporaryDir runtimeDir;
    Launcher::Options options;
    options.command = {program.toStdString(), thrown.toStdString()};
    options.environment.Set("XDG_RUNTIME_DIR", runtimeDir.path().toStdString());
    options.error = Launcher::Stream::Piped();
    Launcher::Process process(std::move(options));
    const std::optional<std::string> said = process.Errors().ReadToEnd(20s);
    QVERIFY(said);
    // The whole of standard error is compared, so any further output, such as a toolkit warning,
    // fails the test too.
    QCOMPARE(QString::fromLocal8Bit(QByteArray::fromStdString(*said)), line);
    const std::optional<int> status = process.Wait(20s);
    QVERIFY(status);
    // An abort, as from std::terminate, ends it by a signal.
    QVERIFY2(WIFEXITED(*status), "ended by a signal");
    QCOMPARE(WEXITSTATUS(*status), 1);
}

QTEST_GUILESS_MAIN(ExceptionExitTest)
#include "tst_exception_exit.moc"
