#include "pestrol_session.h"

#include <QTest>

using namespace E2E;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void closingEndsTheProcessWithStatusZero_data();
    void closingEndsTheProcessWithStatusZero();
    void twoStartsGiveTwoIndependentWindows();
    void withoutADisplayOneLineSaysSoAndTheStatusIsOne_data();
    void withoutADisplayOneLineSaysSoAndTheStatusIsOne();

private:
    Session session_;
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
        session_.X().Focus(pestrol->Window());
        pestrol->Press("Tab");
        pestrol->Type("edited");
    }
    session_.X().RequestClose(pestrol->Window());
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
    session_.X().PlaceAt(second->Window(), ClientSize.width() + 40, 0);
    QVERIFY(first->Answers() && second->Answers());
    const std::optional<XDriver::Pixels> firstBefore = first->Settled(TextR);
    const std::optional<XDriver::Pixels> secondBefore = second->Settled(TextR);
    QVERIFY(firstBefore && secondBefore);

    session_.X().Focus(first->Window());
    first->Press("Tab");
    first->Type("x1");
    first->Press("Tab");
    QVERIFY(first->Answers() && second->Answers());
    QVERIFY2(!(first->Read(TextR).rgb == firstBefore->rgb), "the typed text does not show in the first window");
    QVERIFY2(second->Read(TextR).rgb == secondBefore->rgb, "the text typed into the first window shows in the second");

    session_.X().RequestClose(first->Window());
    QCOMPARE(first->WaitForExit(), 0);
    QVERIFY(second->Answers());
    session_.X().RequestClose(second->Window());
    QCOMPARE(second->WaitForExit(), 0);
}

void StartupTest::withoutADisplayOneLineSaysSoAndTheStatusIsOne_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("named");
    QTest::newRow("no server at the display") << QStringLiteral("DISPLAY=:4242") << QStringLiteral("\":4242\"");
    QTest::newRow("DISPLAY not set") << QStringLiteral("DISPLAY") << QStringLiteral("DISPLAY is not set");
}

void StartupTest::withoutADisplayOneLineSaysSoAndTheStatusIsOne()
{
    QFETCH(QString, display);
    QFETCH(QString, named);
    Launch launch;
    launch.environment = QStringList {display};
    launch.readErrors = true;
    auto pestrol = session_.Start(launch);
    QCOMPARE(pestrol->WaitForExit(20000), 1);

    const QString said = pestrol->ErrorsSoFar();
    QVERIFY2(said.endsWith(QLatin1Char('\n')) && said.count(QLatin1Char('\n')) == 1, qPrintable(said));
    QVERIFY2(said.startsWith(QLatin1String("Pestrol: cannot open the X display")) && said.contains(named), qPrintable(said));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
