#include "draw_picture.h"
#include "wine_session.h"

#include <QDeadlineTimer>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace E2E;

namespace {

// The width of the text shown in a field, frame and margins left out.
int textWidth(XPestrol& pestrol, const QRect& field)
{
    return WidthOfDark(pestrol.Read(field.adjusted(3, 3, -3, -3)), 300);
}

// Asks the window manager, as a task bar does, to minimise the window, or to restore and
// activate it.
void askWindowManager(const std::string& displayName, XDriver::Window window, bool restore)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(displayName.c_str(), nullptr), &xcb_disconnect);
    const std::string request = restore ? "_NET_ACTIVE_WINDOW" : "WM_CHANGE_STATE";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, static_cast<uint16_t>(request.size()), request.c_str()), nullptr),
        &std::free);
    if (!atom)
        return;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = atom->atom;
    // A task bar's request; the iconic state.
    event.data.data32[0] = restore ? 2 : 3;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // Checked, so that the server has handled the request before the connection ends: a
    // request still unread as a client leaves may be dropped with it.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection.get(), 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    std::free(xcb_request_check(connection.get(), sent));
}

bool awaitShown(XDriver::XClient& x, XDriver::Window window, bool shown)
{
    const QDeadlineTimer deadline(TimeBounds::WindowManagerActsMs);
    while (x.IsShown(window) != shown) {
        if (deadline.hasExpired())
            return false;
        QTest::qSleep(10);
    }
    return true;
}

// How many pixels of the area show colour once all of them do, or at the deadline. A restored
// window is shown before Wine has repainted it: its picture box may read black for a while.
int awaitAllOf(XPestrol& pestrol, const QRect& area, const Drivers::Rgb& colour)
{
    const QDeadlineTimer deadline(TimeBounds::WineRepaintsMs);
    for (;;) {
        const int count = CountOf(pestrol.Read(area), colour);
        if (count == area.width() * area.height() || deadline.hasExpired())
            return count;
        QTest::qSleep(20);
    }
}

// The system's colours of a high-contrast theme, each unlike Wine's own.
const WineSession::SystemColours highContrast {
    {"Window", {0, 0, 0}},
    {"WindowText", {255, 255, 255}},
    {"ButtonFace", {32, 0, 96}},
    {"ButtonText", {255, 255, 0}},
};

} // namespace

// Pestrol.exe's window under Wine: its layout at the font's cell and the dpi, its colours,
// its focus, its keys, its close.
class WindowUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void theLayoutFollowsTheFontCellAndTheDpi_data();
    void theLayoutFollowsTheFontCellAndTheDpi();
    void eachSurfaceShowsTheSystemsColours_data();
    void eachSurfaceShowsTheSystemsColours();
    void minimisedAndRestoredTheWindowRepaintsThePictureBoxBlank();
    void twoInstancesAtOnceRunAndEndEachOnItsOwn();
    void focusStartsOnKresliAndTabRunsThroughTheTabStopsInOrder();
    void keysThatClickAFocusedButton_data();
    void keysThatClickAFocusedButton();
    void closingWithEditedTextEndsTheProcessWithStatusZero();
    void commandLineArgumentsAreIgnored();

private:
    WineSession& SessionAt(int dpi);
    std::unique_ptr<WinePestrol> StartFocused();

    std::map<int, std::unique_ptr<WineSession>> sessions_;
    std::unique_ptr<WineSession> highContrast_;
};

WineSession& WindowUnderWineTest::SessionAt(int dpi)
{
    std::unique_ptr<WineSession>& session = sessions_[dpi];
    if (!session)
        session = std::make_unique<WineSession>(dpi);
    return *session;
}

std::unique_ptr<WinePestrol> WindowUnderWineTest::StartFocused()
{
    auto pestrol = SessionAt(96).StartUnderWine();
    if (!pestrol->Shown())
        return nullptr;
    SessionAt(96).X().Focus(pestrol->Window());
    pestrol->Answers();
    return pestrol;
}

void WindowUnderWineTest::theLayoutFollowsTheFontCellAndTheDpi_data()
{
    QTest::addColumn<bool>("testFont");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("the test font's 5 x 13 cell: as given") << true << 96 << ClientSize;
    // Wine's message font, Tahoma, is DejaVu Sans here, a 7 x 13 cell: 712 * 7 / 5 = 996.8.
    QTest::newRow("the system's font, 7 x 13: scaled across") << false << 96 << QSize(997, 558);
    // At each dpi the layout scales as on Linux by a scale factor of dpi / 96, whatever the
    // rounding of the font at that dpi: 712 * 1.25 = 890, 558 * 1.25 = 697.5.
    QTest::newRow("the test font at 120 dpi") << true << 120 << QSize(890, 698);
    QTest::newRow("the test font at 144 dpi") << true << 144 << QSize(1068, 837);
    QTest::newRow("the test font at 192 dpi") << true << 192 << ClientSize * 2;
}

void WindowUnderWineTest::theLayoutFollowsTheFontCellAndTheDpi()
{
    QFETCH(bool, testFont);
    QFETCH(int, dpi);
    QFETCH(QSize, clientSize);
    Launch launch;
    if (!testFont)
        launch.fontConfig.clear();
    auto pestrol = SessionAt(dpi).StartUnderWine(launch);
    QVERIFY(pestrol->Shown());
    QCOMPARE(pestrol->ClientSize() * dpi / 96, clientSize);
    if (!testFont || dpi % 96 != 0)
        return;
    // "kresli2" is where the layout puts it: its click paints the run's picture.
    const Drivers::Pixels before = pestrol->Read(AboveTheControls);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    CheckPicture(before, pestrol->Read(AboveTheControls), AtScale(FirstRectangle, dpi / 96), AtScale(SecondRectangle, dpi / 96));
}

void WindowUnderWineTest::eachSurfaceShowsTheSystemsColours_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<QString>("text");
    QTest::newRow("the form's margin") << QRect(0, 0, PictureBox.left(), PictureBox.top()) << QStringLiteral("ButtonFace") << QString();
    QTest::newRow("the picture box") << PictureBox << QStringLiteral("ButtonFace") << QString();
    QTest::newRow("a button") << Button1.adjusted(4, 4, -4, -4) << QStringLiteral("ButtonFace") << QStringLiteral("ButtonText");
    QTest::newRow("a label") << Label1 << QStringLiteral("ButtonFace") << QStringLiteral("WindowText");
    QTest::newRow("a field") << TextR.adjusted(3, 3, -3, -3) << QStringLiteral("Window") << QStringLiteral("WindowText");
}

// With no visual style, as under a high-contrast theme, every surface takes the system's
// colours: the area is mostly its ground, and its text, where it has one, shows in the
// text's colour.
void WindowUnderWineTest::eachSurfaceShowsTheSystemsColours()
{
    QFETCH(QRect, area);
    QFETCH(QString, ground);
    QFETCH(QString, text);
    if (!highContrast_)
        highContrast_ = std::make_unique<WineSession>(96, highContrast);
    auto pestrol = highContrast_->StartShown();
    QVERIFY(pestrol);
    const Drivers::Pixels shown = pestrol->Read(area);
    const Drivers::Rgb groundColour = highContrast.at(ground.toStdString());
    const QString middle = Describe(shown.At(shown.width / 2, shown.height / 2));
    QVERIFY2(CountOf(shown, groundColour) * 2 > area.width() * area.height(),
             qPrintable(QStringLiteral("the ground is not %1, at the middle %2").arg(Describe(groundColour), middle)));
    if (!text.isEmpty())
        QVERIFY2(CountOf(shown, highContrast.at(text.toStdString())) > 0, "no text in the text's colour");
}

// Restored, the window repaints all of itself, and what a run painted is lost. (Covered and
// uncovered, it is not asked to: Wine puts back its own image of the window.)
void WindowUnderWineTest::minimisedAndRestoredTheWindowRepaintsThePictureBoxBlank()
{
    WineSession& session = SessionAt(96);
    auto pestrol = session.StartUnderWine();
    QVERIFY(pestrol->Shown());
    const Drivers::Rgb background = pestrol->Read(QRect(2, 2, 1, 1)).At(0, 0);
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    QVERIFY(CountOf(pestrol->Read(PictureBox), Red) > 0);

    // Each request once Wine has caught up with the one before, which it follows in turn.
    askWindowManager(session.DisplayName(), pestrol->Window(), false);
    QVERIFY2(awaitShown(session.X(), pestrol->Window(), false), "the window was not minimised");
    QVERIFY(pestrol->Answers());
    askWindowManager(session.DisplayName(), pestrol->Window(), true);
    QVERIFY2(awaitShown(session.X(), pestrol->Window(), true), "the window was not restored");
    QVERIFY(pestrol->Answers());
    QCOMPARE(awaitAllOf(*pestrol, PictureBox, background), PictureBox.width() * PictureBox.height());
}

// Two Pestrol.exe started at once in one session are two processes with a window each, side
// by side: a run in one leaves the other's picture as it was, and the other answers while
// it lasts; closed, one leaves the other running; each ends with status 0.
void WindowUnderWineTest::twoInstancesAtOnceRunAndEndEachOnItsOwn()
{
    WineSession& session = SessionAt(96);
    auto first = session.StartUnderWine();
    auto second = session.StartUnderWine();
    QVERIFY(first->Shown());
    QVERIFY(second->Shown());
    QVERIFY(first->Window() != second->Window());
    session.X().PlaceAt(first->Window(), 0, 0);
    session.X().PlaceAt(second->Window(), 800, 0);
    QVERIFY(second->Answers());
    const Drivers::Rgb background = second->Read(QRect(2, 2, 1, 1)).At(0, 0);
    QCOMPARE(awaitAllOf(*second, PictureBox, background), PictureBox.width() * PictureBox.height());
    const std::optional<Drivers::Pixels> othersPicture = second->Settled(AboveTheControls);
    QVERIFY(othersPicture);

    QVERIFY(StartRun(*first));
    QVERIFY2(second->Answers(TimeBounds::OtherAnswersDuringARunMs), "the other window did not answer during the run");
    constexpr long stamp = 4711;
    session.X().PostPing(first->Window(), stamp);
    QVERIFY2(!session.X().AwaitPong(stamp, TimeBounds::StillInTheRun), "the run had ended before the other window answered");
    QVERIFY(first->Answers());
    QVERIFY(CountOf(first->Read(PictureBox), Red) > 0);
    QVERIFY(second->Read(AboveTheControls).rgb == othersPicture->rgb);

    first->RequestClose();
    QCOMPARE(first->WaitForExit(), 0);
    QVERIFY2(!second->Ended(0) && second->Answers(), "the other ended with the first");
    second->RequestClose();
    QCOMPARE(second->WaitForExit(), 0);
}

void WindowUnderWineTest::focusStartsOnKresliAndTabRunsThroughTheTabStopsInOrder()
{
    auto pestrol = StartFocused();
    QVERIFY(pestrol);
    // Tab selects a field's text, so the n-th field that Tab reaches holds the n characters
    // typed into it, and each is wider than the one before. The fourth Tab reaches
    // "kresli2", and takes the caret out of the fields.
    for (int reached = 1; reached <= 3; ++reached) {
        QVERIFY(pestrol->Press("Tab"));
        QVERIFY(pestrol->Type(std::string("abc").substr(0, static_cast<std::size_t>(reached))));
    }
    QVERIFY(pestrol->Press("Tab"));
    const int widths[] = {textWidth(*pestrol, TextR), textWidth(*pestrol, TextG), textWidth(*pestrol, TextB)};
    QVERIFY2(widths[0] > 0 && widths[0] < widths[1] && widths[1] < widths[2],
             qPrintable(QStringLiteral("text widths %1, %2, %3").arg(widths[0]).arg(widths[1]).arg(widths[2])));

    // Space on "kresli2" starts a draw.
    QCOMPARE(CountOf(pestrol->Read(PictureBox), Red), 0);
    QVERIFY(pestrol->Press("space"));
    QVERIFY(CountOf(pestrol->Read(PictureBox), Red) > 0);

    // From "kresli2", Tab wraps to "kresli" and the next Tab reaches "R", whose text it
    // selects: one character typed there replaces it.
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Type("a"));
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Press("Tab"));
    QCOMPARE(textWidth(*pestrol, TextR), widths[0]);
}

void WindowUnderWineTest::keysThatClickAFocusedButton_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("Space") << QStringLiteral("space") << true;
    QTest::newRow("Enter") << QStringLiteral("Return") << true;
    QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter") << true;
    QTest::newRow("a letter") << QStringLiteral("a") << false;
}

void WindowUnderWineTest::keysThatClickAFocusedButton()
{
    QFETCH(QString, key);
    QFETCH(bool, clicks);
    auto pestrol = StartFocused();
    QVERIFY(pestrol);
    for (int tab = 0; tab < 4; ++tab)
        QVERIFY(pestrol->Press("Tab"));
    const Drivers::Pixels before = pestrol->Read(AboveTheControls);
    QVERIFY(pestrol->Press(key.toStdString()));
    if (clicks)
        CheckPicture(before, pestrol->Read(AboveTheControls));
    else
        QVERIFY(pestrol->Read(AboveTheControls).rgb == before.rgb);
}

void WindowUnderWineTest::closingWithEditedTextEndsTheProcessWithStatusZero()
{
    auto pestrol = StartFocused();
    QVERIFY(pestrol);
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Type("edited"));
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
}

void WindowUnderWineTest::commandLineArgumentsAreIgnored()
{
    Launch launch;
    launch.arguments = {QStringLiteral("foo"), QStringLiteral("--help"), QStringLiteral("žluťoučký kůň")};
    auto pestrol = SessionAt(96).StartUnderWine(launch);
    QVERIFY(pestrol->Shown());
    QCOMPARE(pestrol->ClientSize(), ClientSize);
    pestrol->RequestClose();
    QCOMPARE(pestrol->WaitForExit(), 0);
}

QTEST_GUILESS_MAIN(WindowUnderWineTest)
#include "tst_window_wine.moc"
