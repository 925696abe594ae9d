/*
 * Starts small failing programs under Wine and checks how each failure reaches the user. The table
 * gives a program, its arguments, whether it fails only after a click, and the exact text
 * expected. The test finds the message box through the X server by process and title, has a second
 * Wine program read its text, and closes it before it expects the exit status. One more test
 * covers the failure that is said on standard error instead.
 */
#include "wine_session.h"

#include <QFile>
#include <QRect>
#include <QTest>

#include <chrono>
#include <string>

using namespace E2E;
using namespace std::chrono_literals;

// A program of the windows subsystem has no console: a failure is said in a message box on
// the screen, titled with the program's name and version, whose text names the failure, and
// once it is closed the process ends with status 1. Where no message box can be shown, the
// line goes to the standard error the process was started with.
class FailuresUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void aFailureIsSaidInAMessageBoxAndTheStatusIsOne_data();
    void aFailureIsSaidInAMessageBoxAndTheStatusIsOne();
    void whereNoMessageBoxCanBeShownTheLineGoesToStandardError();

private:
    // One session serves all rows, so what a program leaves behind in it can reach the rows after
    // it; the order of the table matters for that reason.
    WineSession session_;
};

void FailuresUnderWineTest::aFailureIsSaidInAMessageBoxAndTheStatusIsOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // True where the program first shows a working window and fails in its Click handler; false
    // where it fails with no help from the test.
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("text");
    QTest::newRow("the layer's exception in a form's constructor")
        << QStringLiteral(THROWING_FORM_EXE) << QStringList {QStringLiteral("add_twice")} << false
        << QStringLiteral("Pestrol: WinMain threw std::invalid_argument: Controls().Add: the control already belongs to a control");
    QTest::newRow("a value of another type from a form's constructor")
        << QStringLiteral(THROWING_FORM_EXE) << QStringList {QStringLiteral("int")} << false << QStringLiteral("Pestrol: WinMain threw int");
    QTest::newRow("a Click handler's exception")
        << QStringLiteral(THROWING_CLICK_EXE) << QStringList {} << true
        << QStringLiteral("Pestrol: the Click handler of \"thrower\" threw std::runtime_error: the picture is lost");
    // This row and the next run the same program and differ only in the argument, which picks the
    // call that fails first: CreateDIBSection for "make", CreateSolidBrush for "fill".
    QTest::newRow("a Graphics made once the process has no GDI objects left")
        << QStringLiteral(GDI_EXHAUSTED_CLICK_EXE) << QStringList {QStringLiteral("make")} << true
        << QStringLiteral("Pestrol: cannot draw in the control \"pictureBox1\": CreateDIBSection failed");
    QTest::newRow("an opaque fill once the process has no GDI objects left")
        << QStringLiteral(GDI_EXHAUSTED_CLICK_EXE) << QStringList {QStringLiteral("fill")} << true
        << QStringLiteral("Pestrol: cannot draw in the control \"pictureBox1\": CreateSolidBrush failed");
    QTest::newRow("a form made once the process has no GDI objects left")
        << QStringLiteral(EXHAUSTED_FORM_EXE) << QStringList {QStringLiteral("gdi")} << false
        << QStringLiteral("Pestrol: cannot read the screen's dpi: GetDC failed");
    // With "after-a-form" the failure comes at a later step than in the row above: the dpi has
    // been read by then, and the message font is what cannot be made.
    QTest::newRow("a second form shown once the process has no GDI objects left")
        << QStringLiteral(EXHAUSTED_FORM_EXE) << QStringList {QStringLiteral("gdi"), QStringLiteral("after-a-form")} << false
        << QStringLiteral("Pestrol: cannot make the message font at 96 dpi: CreateFontIndirectW failed");
    QTest::newRow("the form's window class, its name taken by the program")
        << QStringLiteral(TAKEN_WINDOW_CLASS_EXE) << QStringList {} << false
        << QStringLiteral("Pestrol: RegisterClassExW failed for the window class \"PestrolForm\"");
    // Last: global atoms outlive the process, and a program that fails to give them back
    // would leave none for the rows after it.
    QTest::newRow("a second form made once the process has no global atoms left")
        << QStringLiteral(EXHAUSTED_FORM_EXE) << QStringList {QStringLiteral("atoms"), QStringLiteral("after-a-form")} << false
        << QStringLiteral("Pestrol: SetPropW failed for a window of the class \"PestrolForm\"");
}

void FailuresUnderWineTest::aFailureIsSaidInAMessageBoxAndTheStatusIsOne()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, click);
    QFETCH(QString, text);
    QFile versionFile(QStringLiteral(WINDOWS_VERSION_FILE));
    QVERIFY(versionFile.open(QIODevice::ReadOnly));
    // The title must match to the character, so the line end of the version file is trimmed: a
    // file holding "1.2" and a newline gives "Pestrol 1.2".
    const std::string title = "Pestrol " + versionFile.readAll().trimmed().toStdString();

    Launch launch;
    launch.program = program;
    launch.arguments = arguments;
    // This start does not wait for a window, since in the rows without a click the message box may
    // be the only one to come.
    auto failing = session_.StartUnderWine(launch);
    if (click) {
        QVERIFY(failing->Shown());
        failing->Click(Button2);
    }
    // The process id keeps a box of the same title from another process from being taken for this
    // one.
    const XDriver::Window box = session_.X().WaitForWindow(failing->Pid(), title, 20s);
    QVERIFY2(box, "no message box of the failure");
    // A wait of 0 only asks whether the process has ended now. It must still be running, as the
    // box is meant to hold it until it is closed.
    QVERIFY2(!failing->Ended(0), "the process ended before its message box was closed");
    const XDriver::Geometry shown = session_.X().ClientGeometry(box);
    const QRect boxArea(shown.x, shown.y, shown.width, shown.height);
    // The whole box must lie within the 1600 x 1200 area, so one that is partly off an edge fails
    // too.
    QVERIFY2(!boxArea.isEmpty() && QRect(0, 0, 1600, 1200).contains(boxArea), "the message box is not on the screen");
    // The X server knows the box's title but not its text, so a program in the same Wine session
    // looks the box up by title and writes the text to its standard error. This has to happen
    // while the box is open.
    Launch reader;
    reader.program = QStringLiteral(MESSAGE_BOX_TEXT_EXE);
    reader.arguments = {QString::fromStdString(title)};
    reader.readErrors = true;
    auto boxText = session_.StartUnderWine(reader);
    QCOMPARE(boxText->WaitForExit(), 0);
    const QString said = boxText->ErrorsLeft();
    QCOMPARE(said, text);
    // Closed only after the text was read; the failing process is then free to end, and its status
    // can be waited for.
    session_.X().RequestClose(box);
    QCOMPARE(failing->WaitForExit(), 1);
}

void FailuresUnderWineTest::whereNoMessageBoxCanBeShownTheLineGoesToStandardError()
{
    Launch launch;
    launch.program = QStringLiteral(WINDOWLESS_FAILURE_EXE);
    launch.readErrors = true;
    auto failing = session_.StartUnderWine(launch);
    QCOMPARE(failing->WaitForExit(), 1);
    // Here the line ends with a newline, which the text in a message box does not have.
    QCOMPARE(failing->ErrorsLeft(), QStringLiteral("Pestrol: WinMain threw std::runtime_error: no window can be shown\n"));
}

QTEST_GUILESS_MAIN(FailuresUnderWineTest)
#include "tst_failures_wine.moc"
