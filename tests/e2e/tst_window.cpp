#include "draw_picture.h"
#include "x_session.h"

#include <QTest>

using namespace E2E;

namespace {

// Where the window puts its controls in the client area.
struct Placement {
    QSize clientSize;
    QRect button1;
    QRect button2;
    QList<QRect> fields;
    QList<QRect> labels;
    QRect pictureBox;
};

const Placement asGiven {ClientSize, Button1, Button2, {TextR, TextG, TextB}, {Label1, Label2, Label3}, PictureBox};

// The 7 x 16 cell stretches the layout by 7 / 5 = 1.4 across and by 16 / 13 down, each
// position and length rounded on its own: the client area is 712 * 1.4 = 996.8 by
// 558 * 16 / 13 = 686.8; "kresli" lies at 24 * 1.4 = 33.6, 472 * 16 / 13 = 580.9 and is
// 216 * 1.4 = 302.4 by 32 * 16 / 13 = 39.4.
const Placement byTheFontCell {{997, 687},
                               {34, 581, 302, 39},
                               {672, 571, 269, 39},
                               {{493, 561, 123, 25}, {493, 601, 123, 25}, {493, 650, 123, 25}},
                               {{437, 561, 34, 30}, {437, 601, 34, 30}, {437, 650, 34, 30}},
                               {22, 20, 941, 522}};

// Scaled by the 7 x 16 cell, the window would be 997 x 687: on an 800 x 600 screen both
// axes shrink by 800 / 997, which leaves the vertical one below the layout's own size, so
// that one stays as given and the horizontal one stretches by 800 / 712: "kresli2" lies at
// 480 * 800 / 712 = 539.3 and is 192 * 800 / 712 = 215.7 wide, the picture box
// 672 * 800 / 712 = 755.1.
const Placement shrunkToFit {{800, 558},
                             {27, 472, 243, 32},
                             {539, 464, 216, 32},
                             {{396, 456, 99, 20}, {396, 488, 99, 20}, {396, 528, 99, 20}},
                             {{351, 456, 27, 24}, {351, 488, 27, 24}, {351, 528, 27, 24}},
                             {18, 16, 755, 424}};

const QSize largeScreen {1600, 1200};
const QSize smallScreen {800, 600};
const QSize screenSmallerThanTheLayout {640, 480};

Drivers::Rgb backgroundOf(XPestrol& pestrol)
{
    return pestrol.Read(QRect(2, 2, 1, 1)).At(0, 0);
}

// The width of the text shown in a field, frame and margins left out.
int textWidth(XPestrol& pestrol, const QRect& field)
{
    return WidthOfDark(pestrol.Read(field.adjusted(3, 3, -3, -3)), 200);
}

// In the test font every character is a box three pixels wide, five pixels apart.
int widthOfCharacters(int count)
{
    return 3 + 5 * (count - 1);
}

} // namespace

Q_DECLARE_METATYPE(Placement)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFollowsTheFontCell_data();
    void layoutFollowsTheFontCell();
    void theWindowShrinksToFitTheScreenButNotBelowTheLayout_data();
    void theWindowShrinksToFitTheScreenButNotBelowTheLayout();
    void aRunInAWindowShrunkToFitDrawsTheExactPicture();
    void keysThatClickAFocusedButton_data();
    void keysThatClickAFocusedButton();
    void tabMovesThroughButtonsAndFieldsFromButton1();
    void labelsAndThePictureAreaNeverTakeTheFocus();
    void clickOnKresliChangesNothing();
    void controlsKeepTheirPlaceWhenTheWindowGrows();
    void commandLineArgumentsAreIgnored_data();
    void commandLineArgumentsAreIgnored();

private:
    XSession& sessionWith(QSize screen);

    XSession session_;
    XSession smallScreen_ {smallScreen};
    XSession screenSmallerThanTheLayout_ {screenSmallerThanTheLayout};
};

XSession& WindowTest::sessionWith(QSize screen)
{
    if (screen == smallScreen)
        return smallScreen_;
    if (screen == screenSmallerThanTheLayout)
        return screenSmallerThanTheLayout_;
    return session_;
}

void WindowTest::layoutFollowsTheFontCell_data()
{
    QTest::addColumn<QString>("fontConfig");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Placement>("placement");
    QTest::newRow("5 x 13 cell: the layout as given") << QStringLiteral(FONTS_5X13) << largeScreen << asGiven;
    QTest::newRow("7 x 16 cell: scaled per axis") << QStringLiteral(FONTS_7X16) << largeScreen << byTheFontCell;
    QTest::newRow("7 x 16 cell on an 800 x 600 screen: shrunk to fit") << QStringLiteral(FONTS_7X16) << smallScreen << shrunkToFit;
}

void WindowTest::layoutFollowsTheFontCell()
{
    QFETCH(QString, fontConfig);
    QFETCH(QSize, screen);
    QFETCH(Placement, placement);
    auto pestrol = sessionWith(screen).StartShown({fontConfig, {}, {}});
    QVERIFY(pestrol);

    QCOMPARE(pestrol->ClientSize(), placement.clientSize);

    const Drivers::Rgb background = backgroundOf(*pestrol);
    auto boxWithin = [&](const QRect& area) {
        const QRect box = BoundingBoxOfOthers(pestrol->Read(area), background);
        return box.isNull() ? box : box.translated(area.topLeft());
    };
    // Framed controls fill their rectangle exactly; a margin around each shows only background.
    for (const QRect& control : QList<QRect> {placement.button1, placement.button2} + placement.fields)
        QCOMPARE(boxWithin(control.adjusted(-6, -6, 6, 6)), control);
    // The captions' text lies inside the labels, which sit beside their fields.
    for (const QRect& label : placement.labels) {
        const QRect text = boxWithin(label.adjusted(-6, -6, 6, 6));
        QVERIFY2(!text.isEmpty() && label.contains(text), qPrintable(QStringLiteral("caption at row %1").arg(label.y())));
    }
    // Until the first draw, the picture area shows only its background.
    QVERIFY(boxWithin(placement.pictureBox).isEmpty());
}

void WindowTest::theWindowShrinksToFitTheScreenButNotBelowTheLayout_data()
{
    QTest::addColumn<QString>("fontConfig");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("7 x 16 cell on 800 x 600") << QStringLiteral(FONTS_7X16) << smallScreen << QSize(800, 558);
    QTest::newRow("7 x 16 cell on 640 x 480") << QStringLiteral(FONTS_7X16) << screenSmallerThanTheLayout << E2E::ClientSize;
    QTest::newRow("5 x 13 cell on 640 x 480") << QStringLiteral(FONTS_5X13) << screenSmallerThanTheLayout << E2E::ClientSize;
}

void WindowTest::theWindowShrinksToFitTheScreenButNotBelowTheLayout()
{
    QFETCH(QString, fontConfig);
    QFETCH(QSize, screen);
    QFETCH(QSize, clientSize);
    XSession& session = sessionWith(screen);
    auto pestrol = session.Start({fontConfig, {}, {}});
    const XDriver::Window window = session.X().WaitForWindow(pestrol->Pid(), "Form1", TimeBounds::ShowStep);
    QVERIFY(window);
    const XDriver::Geometry geometry = session.X().ClientGeometry(window);
    QCOMPARE(QSize(geometry.width, geometry.height), clientSize);
}

void WindowTest::aRunInAWindowShrunkToFitDrawsTheExactPicture()
{
    auto pestrol = smallScreen_.StartShown({QStringLiteral(FONTS_7X16), {}, {}});
    QVERIFY(pestrol);
    const Drivers::Pixels before = pestrol->Read(shrunkToFit.pictureBox);

    pestrol->Click(shrunkToFit.button2);
    QVERIFY(pestrol->Answers());
    CheckPicture(before, pestrol->Read(shrunkToFit.pictureBox), FirstInPicture, SecondInPicture);
}

void WindowTest::keysThatClickAFocusedButton_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("Space") << QStringLiteral("space") << true;
    QTest::newRow("Enter") << QStringLiteral("Return") << true;
    QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter") << true;
    QTest::newRow("a letter") << QStringLiteral("a") << false;
}

void WindowTest::keysThatClickAFocusedButton()
{
    QFETCH(QString, key);
    QFETCH(bool, clicks);
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    session_.X().Focus(pestrol->Window());
    // From "kresli", the fourth Tab reaches "kresli2".
    for (int tab = 0; tab < 4; ++tab)
        QVERIFY(pestrol->Press("Tab"));
    const Drivers::Pixels before = pestrol->Read(PictureBox);

    QVERIFY(pestrol->Press(key.toStdString()));
    if (clicks)
        CheckPicture(before, pestrol->Read(PictureBox), FirstInPicture, SecondInPicture);
    else
        QVERIFY(pestrol->Read(PictureBox).rgb == before.rgb);
}

void WindowTest::tabMovesThroughButtonsAndFieldsFromButton1()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    session_.X().Focus(pestrol->Window());
    QVERIFY(pestrol->Answers());

    // Tab selects a field's text, so the n-th field that Tab reaches from the start ends up
    // holding the n characters typed into it.
    const QRect fields[] = {TextR, TextG, TextB};
    for (int reached = 1; reached <= 3; ++reached) {
        QVERIFY(pestrol->Press("Tab"));
        QVERIFY(pestrol->Type(std::string("abc").substr(0, static_cast<std::size_t>(reached))));
    }
    QVERIFY(pestrol->Press("Tab"));
    for (int field = 0; field < 3; ++field)
        QCOMPARE(textWidth(*pestrol, fields[field]), widthOfCharacters(field + 1));

    // The fourth Tab reaches kresli2, whose Space starts a draw.
    QCOMPARE(CountOf(pestrol->Read(PictureBox), {255, 0, 0}), 0);
    QVERIFY(pestrol->Press("space"));
    QVERIFY(CountOf(pestrol->Read(PictureBox), {255, 0, 0}) > 0);

    // From kresli2, Tab wraps to a control that is no field, and the next Tab reaches "R".
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Press("Tab"));
    QVERIFY(pestrol->Type("aa"));
    QVERIFY(pestrol->Press("Tab"));
    QCOMPARE(textWidth(*pestrol, TextR), widthOfCharacters(2));
}

void WindowTest::labelsAndThePictureAreaNeverTakeTheFocus()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    session_.X().Focus(pestrol->Window());
    QVERIFY(pestrol->Press("Tab"));

    // Clicks elsewhere than on a control that takes the focus leave it in "R".
    for (const QRect& label : {Label1, Label2, Label3})
        pestrol->Click(label);
    pestrol->Click(PictureBox);
    QVERIFY(pestrol->Type("ab"));
    QVERIFY(pestrol->Press("Tab"));
    QCOMPARE(textWidth(*pestrol, TextR), widthOfCharacters(2));
}

void WindowTest::clickOnKresliChangesNothing()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const QRect watched(0, 0, E2E::ClientSize.width(), Button1.top() - 1);
    const Drivers::Pixels pictureBefore = pestrol->Read(watched);
    const Drivers::Pixels fieldsBefore = pestrol->Read(TextR.united(TextB));

    pestrol->Click(Button1);
    QVERIFY(pestrol->Answers());

    const std::optional<Drivers::Pixels> picture = pestrol->Settled(watched);
    QVERIFY(picture && picture->rgb == pictureBefore.rgb);
    QVERIFY(pestrol->Read(TextR.united(TextB)).rgb == fieldsBefore.rgb);
}

void WindowTest::controlsKeepTheirPlaceWhenTheWindowGrows()
{
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const Drivers::Pixels before = pestrol->ReadClient();

    session_.X().Resize(pestrol->Window(), 900, 700);
    QVERIFY(pestrol->Answers());
    QCOMPARE(pestrol->ClientSize(), QSize(900, 700));

    const std::optional<Drivers::Pixels> after = pestrol->Settled(QRect(QPoint(0, 0), E2E::ClientSize));
    QVERIFY(after && after->rgb == before.rgb);
}

void WindowTest::commandLineArgumentsAreIgnored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("words") << QStringList {QStringLiteral("foo"), QStringLiteral("bar baz")};
    QTest::newRow("empty and odd") << QStringList {QString(), QStringLiteral("-"), QStringLiteral("--"), QStringLiteral("žluťoučký kůň")};
    QTest::newRow("--help") << QStringList {QStringLiteral("--help")};
    QTest::newRow("-reverse") << QStringList {QStringLiteral("-reverse")};
    QTest::newRow("-style") << QStringList {QStringLiteral("-style"), QStringLiteral("windows")};
    QTest::newRow("-platform") << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("-platformpluginpath") << QStringList {QStringLiteral("-platformpluginpath"), QStringLiteral("/nonexistent")};
    QTest::newRow("-display") << QStringList {QStringLiteral("-display"), QStringLiteral(":4242")};
    QTest::newRow("-qwindowgeometry") << QStringList {QStringLiteral("-qwindowgeometry"), QStringLiteral("300x200+10+10")};
    QTest::newRow("-qwindowtitle") << QStringList {QStringLiteral("-qwindowtitle"), QStringLiteral("Other")};
}

void WindowTest::commandLineArgumentsAreIgnored()
{
    QFETCH(QStringList, arguments);
    Drivers::Pixels plain;
    {
        auto pestrol = session_.StartShown();
        QVERIFY(pestrol);
        plain = pestrol->ReadClient();
    }
    auto pestrol = session_.StartShown({QStringLiteral(FONTS_5X13), arguments, {}});
    QVERIFY2(pestrol, "no window \"Form1\" was shown");
    QCOMPARE(pestrol->ClientSize(), E2E::ClientSize);
    QVERIFY(pestrol->ReadClient().rgb == plain.rgb);
}

QTEST_GUILESS_MAIN(WindowTest)
#include "tst_window.moc"
