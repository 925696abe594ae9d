/*
 * Checks that the X server reports for the program's window the class its desktop entry gives as
 * StartupWMClass, the key by which a desktop matches a window to its launcher. The expected value
 * is read from the entry itself.
 */
#include "x_session.h"

#include <QFile>
#include <QTest>

using namespace E2E;

namespace {

// The value of a key of the [Desktop Entry] group; empty when it is missing.
QString desktopEntryValue(const QString& path, const QString& key)
{
    QFile entry(path);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        // Each group header switches the search on or off, so the same key under another group is
        // passed over. Only the first "=" splits a line: "Exec=a b=c" gives "a b=c".
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return {};
}

} // namespace

class IdentityTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsClassIsTheOneItsDesktopEntryNames();

private:
    XSession session_;
};

void IdentityTest::theWindowsClassIsTheOneItsDesktopEntryNames()
{
    const QString startupClass = desktopEntryValue(QStringLiteral(DESKTOP_ENTRY), QStringLiteral("StartupWMClass"));
    QVERIFY2(!startupClass.isEmpty(), "the desktop entry names no StartupWMClass");
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    QCOMPARE(QString::fromStdString(session_.X().WindowClass(pestrol->Window())), startupClass);
}

QTEST_GUILESS_MAIN(IdentityTest)
#include "tst_identity.moc"
