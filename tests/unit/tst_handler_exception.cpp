/*
 * Starts a program whose Click handler throws, once for each data row, and checks that it writes
 * exactly the expected line to standard error and exits with status 1.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class HandlerExceptionTest : public QObject {
    Q_OBJECT

private slots:
    void aClickHandlerThatThrowsEndsTheProcessWithOneLine_data();
    void aClickHandlerThatThrowsEndsTheProcessWithOneLine();
};

void HandlerExceptionTest::aClickHandlerThatThrowsEndsTheProcessWithOneLine_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("line");
    QTest::newRow("a standard exception") << QStringLiteral("runtime_error")
                                          << QStringLiteral("Pestrol: the Click handler of \"thrower\" threw std::runtime_error: the picture is lost for good\n");
    // The program compares its argument with runtime_error alone; any other word, such as this
    // one, makes it throw the int 42.
    QTest::newRow("a value of another type") << QStringLiteral("int") << QStringLiteral("Pestrol: the Click handler of \"thrower\" threw int\n");
}

void HandlerExceptionTest::aClickHandlerThatThrowsEndsTheProcessWithOneLine()
{
    QFETCH(QString, thrown);
    QFETCH(QString, line);
    const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(THROWING_CLICK), {thrown});
    // This is also false if the program could not be started. QProcess collects the output during
    // the wait, so it can be read afterwards.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line);
    // The exit code means something only after a normal exit, so an end by a signal is ruled out
    // first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
}

QTEST_GUILESS_MAIN(HandlerExceptionTest)
#include "tst_handler_exception.moc"
