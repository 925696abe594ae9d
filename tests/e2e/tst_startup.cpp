/*
 * Starts Pestrol on X displays under ordinary and adverse conditions and checks its window, what
 * it writes to standard error, and its exit status. Most tests are tables whose rows change the
 * environment, close a standard stream, lower the descriptor limit or ask for a display of another
 * depth. The changes go to the started process alone, through startReadingErrors, so the tests can
 * share one session. Starts that should work wait for the window and then close it; starts that
 * should fail wait for the end of the process and then read what it said.
 */
#include "x_session.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

#include <sys/resource.h>
#include <unistd.h>

using namespace E2E;

namespace {

// The depth of a row that runs on the session's display rather than one of its own.
const int sessionDepth = 0;

// Only a part of the toolkit's message, so the tests look for it inside the output and do not
// compare the whole.
const QString styleWarning = QStringLiteral("invalid style override 'nonsense'");

// Pestrol with its standard error read by the test, the row's changes to its environment
// (NAME=VALUE sets, a bare NAME removes) and whatever the row asks done to the process just
// before it starts.
std::unique_ptr<XPestrol> startReadingErrors(XSession& session, const QStringList& changes, std::function<void()> beforeStart = {})
{
    // Returns without a check that a window came up: the caller waits with Shown, Ended or
    // WaitForExit, whichever its case expects.
    return session.Start({QStringLiteral(FONTS_5X13), {}, changes, true, std::move(beforeStart)});
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void closingEndsTheProcessWithStatusZero_data();
    void closingEndsTheProcessWithStatusZero();
    void twoStartsGiveTwoIndependentWindows();
    void anUnkindStartStillShowsAWorkingWindow_data();
    void anUnkindStartStillShowsAWorkingWindow();
    void theHighestFontDpiIsTaken();
    void aWarningAtStartUpIsSaid_data();
    void aWarningAtStartUpIsSaid();
    void withoutAUsableDisplayOneLineSaysWhyAndTheStatusIsOne_data();
    void withoutAUsableDisplayOneLineSaysWhyAndTheStatusIsOne();

private:
    XSession session_;
};

void StartupTest::closingEndsTheProcessWithStatusZero_data()
{
    QTest::addColumn<bool>("editText");
    QTest::newRow("untouched") << false;
    QTest::newRow("with edited text") << true;
}

void StartupTest::closingEndsTheProcessWithStatusZero()
{
    QFETCH(bool, editText);
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    if (editText) {
        // Typed keys go to the window that has the focus, so it is given before Tab moves to a
        // text box.
        session_.X().Focus(pestrol->Window());
        QVERIFY(pestrol->Press("Tab"));
        QVERIFY(pestrol->Type("edited"));
    }
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
}

void StartupTest::twoStartsGiveTwoIndependentWindows()
{
    auto first = session_.StartShown();
    auto second = session_.StartShown();
    QVERIFY(first && second);
    QVERIFY(first->Window() != second->Window());

    // Side by side, each window shows all of itself: what is read is what each one paints.
    session_.X().PlaceAt(first->Window(), 0, 0);
    // With a client width of 712 the second window starts at x = 752, which leaves 40 pixels
    // between the two for borders.
    session_.X().PlaceAt(second->Window(), ClientSize.width() + 40, 0);
    QVERIFY(first->Answers() && second->Answers());
    // Settled gives nothing if the area does not come to rest in time. These pictures are the
    // reference for both comparisons below, so they must be taken before any key is pressed.
    const std::optional<Drivers::Pixels> firstBefore = first->Settled(TextR);
    const std::optional<Drivers::Pixels> secondBefore = second->Settled(TextR);
    QVERIFY(firstBefore && secondBefore);

    session_.X().Focus(first->Window());
    QVERIFY(first->Press("Tab"));
    QVERIFY(first->Type("x1"));
    QVERIFY(first->Press("Tab"));
    // Both must answer before the reads: the first so that the keys have been handled, the second
    // so that text wrongly sent to it would have had time to show.
    QVERIFY(first->Answers() && second->Answers());
    QVERIFY2(!(first->Read(TextR).rgb == firstBefore->rgb), "the typed text does not show in the first window");
    QVERIFY2(second->Read(TextR).rgb == secondBefore->rgb, "the text typed into the first window shows in the second");

    first->RequestClose();
    QCOMPARE(first->WaitForExit(), 0);
    // The second window has to outlive the first, which would fail if closing one ended both.
    QVERIFY(second->Answers());
    second->RequestClose();
    QCOMPARE(second->WaitForExit(), 0);
}

void StartupTest::anUnkindStartStillShowsAWorkingWindow_data()
{
    QTest::addColumn<int>("closedDescriptor");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QSize>("clientSize");
    // A warning to print at start-up, where a closed standard stream could swallow it or
    // hand it to another connection.
    const QStringList warned {QStringLiteral("QT_STYLE_OVERRIDE=nonsense")};
    // Descriptor 0 is a real one to close, so the rows that close nothing use -1.
    QTest::newRow("standard input closed") << STDIN_FILENO << warned << styleWarning << ClientSize;
    QTest::newRow("standard output closed") << STDOUT_FILENO << warned << styleWarning << ClientSize;
    // With standard error closed there is nothing for the test to read, so this row expects no
    // text and checks only the window and the exit status.
    QTest::newRow("standard error closed") << STDERR_FILENO << warned << QString() << ClientSize;
    // Scales and font DPIs from the environment: one out of range, or not a number, is
    // dropped with a line, and the window starts at the layout's own size.
    const auto refused = [](const char* variable, const char* value, const char* range) {
        QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(QLatin1String(variable), QLatin1String(value))))
            << -1 << QStringList {QStringLiteral("%1=%2").arg(QLatin1String(variable), QLatin1String(value))}
            << QStringLiteral("Pestrol: %1 \"%2\" is not %3; it is ignored\n").arg(QLatin1String(variable), QLatin1String(value), QLatin1String(range))
            << ClientSize;
    };
    // The values cover zero, a negative, one far too small, the special values that parse as
    // floating point, one just too large and a word. For "9" the line is: Pestrol: QT_SCALE_FACTOR
    // "9" is not a number from 0.25 to 8; it is ignored.
    for (const char* factor : {"0", "-1", "1e-9", "nan", "inf", "9", "two"})
        refused("QT_SCALE_FACTOR", factor, "a number from 0.25 to 8");
    // In "1;two" one bad entry is enough to drop the whole list, and the line quotes the list in
    // full. In "screen=0" the factor after the screen's name is the one out of range.
    for (const char* factors : {"9", "1;two", "screen=0"})
        refused("QT_SCREEN_SCALE_FACTORS", factors, "a list of numbers from 0.25 to 8");
    // 23 and 769 lie just outside the limits; 24 and 768, the limits themselves, are accepted in
    // tests of their own.
    for (const char* dpi : {"1", "23", "769", "5000", "two"})
        refused("QT_FONT_DPI", dpi, "a whole number of dots per inch from 24 to 768");
    // Accepted, nothing is said. At 24 dpi the layout would shrink to a quarter, but never
    // goes below its own size (768 dpi has a test of its own, on a screen large enough).
    QTest::newRow("QT_FONT_DPI=24") << -1 << QStringList {QStringLiteral("QT_FONT_DPI=24")} << QString() << ClientSize;
    // Twice the layout's own size: 2 x 712 = 1424 by 2 x 558 = 1116.
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=2") << -1 << QStringList {QStringLiteral("QT_SCREEN_SCALE_FACTORS=2")} << QString()
                                               << QSize(1424, 1116);
}

void StartupTest::anUnkindStartStillShowsAWorkingWindow()
{
    QFETCH(int, closedDescriptor);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    QFETCH(QSize, clientSize);
    // The close is done in the process about to become Pestrol, so the test keeps its own streams.
    // The number is captured by value.
    auto pestrol = startReadingErrors(session_, environment, [closedDescriptor] {
        if (closedDescriptor >= 0)
            close(closedDescriptor);
    });
    QVERIFY2(pestrol->Shown(), "no window was shown");
    QCOMPARE(pestrol->ClientSize(), clientSize);
    // An expected line may stand among others, so it is searched for; where none is expected the
    // output must be wholly empty. A row that closes a descriptor and expects nothing gets neither
    // check.
    if (!said.isEmpty())
        QVERIFY2(pestrol->ErrorsSoFar().contains(said), qPrintable(said));
    else if (closedDescriptor < 0)
        // What start-up says comes before the window: once it shows, it has been said.
        QCOMPARE(pestrol->ErrorsSoFar(TimeBounds::NothingMoreSaidMs), QString());
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
}

void StartupTest::theHighestFontDpiIsTaken()
{
    // 768 dpi is 8 times 96: the window is 8 x 712 = 5696 by 8 x 558 = 4464.
    XSession large({5800, 4600});
    // This needs a session of its own, with a screen of 5800 x 4600 to hold the window.
    auto pestrol = startReadingErrors(large, {QStringLiteral("QT_FONT_DPI=768")});
    QVERIFY2(pestrol->Shown(), "no window was shown");
    QCOMPARE(pestrol->ClientSize(), QSize(5696, 4464));
    QCOMPARE(pestrol->ErrorsSoFar(TimeBounds::NothingMoreSaidMs), QString());
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
}

void StartupTest::aWarningAtStartUpIsSaid_data()
{
    QTest::addColumn<bool>("warningsAreFatal");
    QTest::newRow("once the window shows") << false;
    QTest::newRow("before it ends the process, when warnings are fatal") << true;
}

void StartupTest::aWarningAtStartUpIsSaid()
{
    QFETCH(bool, warningsAreFatal);
    QStringList environment {QStringLiteral("QT_STYLE_OVERRIDE=nonsense")};
    // Qt aborts the process at the first warning when this is set, so no window is to be expected
    // and the test waits for the end instead.
    if (warningsAreFatal)
        environment << QStringLiteral("QT_FATAL_WARNINGS=1");
    auto pestrol = startReadingErrors(session_, environment);
    if (warningsAreFatal)
        QVERIFY(pestrol->Ended(TimeBounds::FailedStartEndsMs));
    else
        QVERIFY(pestrol->Shown());
    const QString said = pestrol->ErrorsSoFar();
    // Exactly one: a warning lost gives 0, and one said both when it arose and again later gives
    // 2.
    QVERIFY2(said.count(styleWarning) == 1, qPrintable(said));
}

void StartupTest::withoutAUsableDisplayOneLineSaysWhyAndTheStatusIsOne_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("descriptorLimit");
    QTest::addColumn<int>("depth");
    // A regular expression, not plain text: parentheses are escaped, and ".+" stands for a reason
    // whose wording comes from the system or the toolkit.
    QTest::addColumn<QString>("line");
    // Zero leaves the process's descriptor limit as it is.
    const int anyLimit = 0;
    QTest::newRow("no server at the display") << QStringList {QStringLiteral("DISPLAY=:4242")} << anyLimit << sessionDepth
                                              << QStringLiteral("Pestrol: cannot open the X display \":4242\": .+");
    QTest::newRow("DISPLAY not set") << QStringList {QStringLiteral("DISPLAY")} << anyLimit << sessionDepth
                                     << QStringLiteral("Pestrol: cannot open the X display \\(DISPLAY is not set\\).*");
    QTest::newRow("no such platform plugin") << QStringList {QStringLiteral("QT_QPA_PLATFORM=nonsense")} << anyLimit << sessionDepth
                                             << QStringLiteral("Pestrol: the toolkit has no platform plugin \"nonsense\": it has .*xcb.*");
    QTest::newRow("a platform plugin that cannot start here") << QStringList {QStringLiteral("QT_QPA_PLATFORM=eglfs")} << anyLimit << sessionDepth
                                                              << QStringLiteral("Pestrol: the toolkit's platform plugin \"eglfs\" did not start: .+");
    QTest::newRow("a platform without a screen") << QStringList {QStringLiteral("QT_QPA_PLATFORM=linuxfb")} << anyLimit << sessionDepth
                                                 << QStringLiteral("Pestrol: the toolkit's platform \"linuxfb\" has no screen to show the window on.*");
    // A limit of 4 allows the numbers 0 to 3: the three standard streams and one more.
    QTest::newRow("too few descriptors to load the plugin") << QStringList() << 4 << sessionDepth
                                                            << QStringLiteral("Pestrol: cannot load the toolkit's platform plugin \"xcb\": .+");
    // The display's number is known only once its server runs, hence the "\d+".
    QTest::newRow("an 8-bit display") << QStringList() << anyLimit << 8
                                      << QStringLiteral("Pestrol: the X display \":\\d+\" shows 8 bits per pixel; Pestrol needs a display of 15 bits or more");
}

void StartupTest::withoutAUsableDisplayOneLineSaysWhyAndTheStatusIsOne()
{
    QFETCH(QStringList, environment);
    QFETCH(int, descriptorLimit);
    QFETCH(int, depth);
    QFETCH(QString, line);
    // Declared before pestrol and so destroyed after it: the server is still there for as long as
    // the process may use it.
    std::unique_ptr<XDriver::VirtualDisplay> ownDisplay;
    if (depth != sessionDepth) {
        ownDisplay = std::make_unique<XDriver::VirtualDisplay>(1280, 1024, depth);
        // Added to the row's own changes, so the process goes to this display and not to the
        // session's.
        environment << QStringLiteral("DISPLAY=") + QString::fromStdString(ownDisplay->Name());
    }

    auto pestrol = startReadingErrors(session_, environment, [descriptorLimit] {
        if (descriptorLimit > 0) {
            // Only the standard streams are left to count against the limit.
            close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            // Soft and hard limit are set alike, so the process cannot raise the one to the other.
            const rlimit limit {rlim_t(descriptorLimit), rlim_t(descriptorLimit)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
    // Once the process has ended its output is complete, and a second line could no longer come
    // after the read.
    QCOMPARE(pestrol->WaitForExit(TimeBounds::FailedStartEndsMs), 1);

    const QString said = pestrol->ErrorsSoFar();
    // Anchored at both ends, with "." not matching a newline, the pattern accepts one line and
    // nothing before or after it; a further message from the toolkit would fail the test.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line + QStringLiteral("\n"))).match(said).hasMatch(), qPrintable(said));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
