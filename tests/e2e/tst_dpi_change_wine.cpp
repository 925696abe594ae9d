#include "wine_session.h"

#include <QTest>

#include <map>
#include <memory>

using namespace E2E;

// Pestrol.exe's window under Wine, moved to a monitor of another dpi: Wine has one screen
// and sends no WM_DPICHANGED itself, so dpi_layout (tests/windows) shows the real window,
// sends it one, and prints where its controls are and in which font, and where a fill lands.
class DpiChangeUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void aMovedWindowIsLaidOutAsOneStartedAtItsNewDpi_data();
    void aMovedWindowIsLaidOutAsOneStartedAtItsNewDpi();

private:
    QStringList LayoutAt(int screenDpi, const QStringList& arguments);

    std::map<int, std::unique_ptr<WineSession>> sessions_;
};

QStringList DpiChangeUnderWineTest::LayoutAt(int screenDpi, const QStringList& arguments)
{
    std::unique_ptr<WineSession>& session = sessions_[screenDpi];
    if (!session)
        session = std::make_unique<WineSession>(screenDpi);
    Launch launch;
    launch.program = QStringLiteral(DPI_LAYOUT_EXE);
    launch.arguments = arguments;
    launch.readErrors = true;
    launch.fontConfig.clear();
    auto layout = session->StartUnderWine(launch);
    if (layout->WaitForExit() != 0)
        return {};
    const QString printed = layout->ErrorsLeft();
    return printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void DpiChangeUnderWineTest::aMovedWindowIsLaidOutAsOneStartedAtItsNewDpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("120 dpi") << 120;
    QTest::newRow("144 dpi") << 144;
    QTest::newRow("192 dpi") << 192;
}

// Each control's place and font, and where a fill through a Graphics made before the move
// lands, on a screen of 96 dpi after WM_DPICHANGED, are those of a window started on a
// screen of that dpi; they differ from those at 96 dpi.
void DpiChangeUnderWineTest::aMovedWindowIsLaidOutAsOneStartedAtItsNewDpi()
{
    QFETCH(int, dpi);
    const QStringList started = LayoutAt(dpi, {});
    QCOMPARE(started.size(), 10);
    QVERIFY(started.last().startsWith(QLatin1String("fill ")));
    QVERIFY(started != LayoutAt(96, {}));
    QCOMPARE(LayoutAt(96, {QString::number(dpi)}), started);
}

QTEST_GUILESS_MAIN(DpiChangeUnderWineTest)
#include "tst_dpi_change_wine.moc"
