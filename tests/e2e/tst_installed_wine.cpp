#include "draw_picture.h"
#include "wine_session.h"

#include <QTest>

using namespace E2E;

// The Pestrol.exe that the installer put into a Wine prefix of the installer's test
// (check_installer_wine.sh, which names the prefix in PESTROL_INSTALLED_PREFIX and the
// program's Windows path in PESTROL_INSTALLED_PROGRAM), started as its Start menu entry
// starts it: it shows its window and paints a run.
class InstalledUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void theInstalledProgramPaintsARun();

private:
    WineSession session_;
};

void InstalledUnderWineTest::theInstalledProgramPaintsARun()
{
    const QByteArray prefix = qgetenv("PESTROL_INSTALLED_PREFIX");
    QVERIFY2(!prefix.isEmpty(), "PESTROL_INSTALLED_PREFIX names no prefix");
    Launch installed;
    const QString program = qEnvironmentVariable("PESTROL_INSTALLED_PROGRAM");
    QVERIFY2(!program.isEmpty(), "PESTROL_INSTALLED_PROGRAM names no program");
    installed.program = program;
    installed.environment = {QStringLiteral("WINEPREFIX=") + QString::fromLocal8Bit(prefix)};
    auto pestrol = session_.StartShown(installed);
    QVERIFY2(pestrol, "the installed program showed no window");
    const Drivers::Pixels before = pestrol->Read(AboveTheControls);
    QVERIFY(pestrol->Answers());
    pestrol->Click(Button2);
    QVERIFY(pestrol->Answers());
    CheckPicture(before, pestrol->Read(AboveTheControls));
    pestrol->RequestClose();
    QVERIFY2(pestrol->Ended(), "the installed program did not end when its window was closed");
}

QTEST_GUILESS_MAIN(InstalledUnderWineTest)
#include "tst_installed_wine.moc"
