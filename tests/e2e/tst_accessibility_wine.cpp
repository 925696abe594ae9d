#include "wine_session.h"

#include <QTest>

using namespace E2E;

// What a screen reader finds in Pestrol.exe's window under Wine, through Microsoft Active
// Accessibility, as accessible_names (tests/windows) reads it from the same prefix.
class AccessibilityUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void eachFieldIsNamedAfterItsLabel();
};

void AccessibilityUnderWineTest::eachFieldIsNamedAfterItsLabel()
{
    WineSession session;
    auto pestrol = session.StartUnderWine();
    QVERIFY(pestrol->Shown());
    Launch reader;
    reader.program = QStringLiteral(ACCESSIBLE_NAMES_EXE);
    reader.readErrors = true;
    auto names = session.StartUnderWine(reader);
    QCOMPARE(names->WaitForExit(), 0);
    const QString found = names->ErrorsLeft();

    // In z-order: the fields come before their labels, which stand beside them only on
    // screen. Wine gives the buttons, labels and picture area the role of any window's client
    // area; each field has its own, editable text.
    const QStringList expected {QStringLiteral("Button kresli2"), QStringLiteral("Edit B"), QStringLiteral("Edit G"), QStringLiteral("Edit R"),
        QStringLiteral("Static B"), QStringLiteral("Static G"), QStringLiteral("Static R"), QStringLiteral("Button kresli"),
        QStringLiteral("PestrolPictureBox ")};
    QStringList controls;
    for (const QString& line : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList classRoleName = line.split(QLatin1Char('\t'));
        QCOMPARE(classRoleName.size(), 3);
        controls << classRoleName[0] + QLatin1Char(' ') + classRoleName[2];
        if (classRoleName[0] == QLatin1String("Edit"))
            QCOMPARE(classRoleName[1].toInt(), 0x2a); // ROLE_SYSTEM_TEXT
    }
    QCOMPARE(controls, expected);
}

QTEST_GUILESS_MAIN(AccessibilityUnderWineTest)
#include "tst_accessibility_wine.moc"
