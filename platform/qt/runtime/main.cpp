#include "runtime/display_failure.h"
#include "runtime/entry.h"
#include "runtime/exception_exit.h"
#include "runtime/scale_factor.h"
#include "runtime/standard_streams.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string commandLineAfterProgramName(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

// The Qt the program runs on, which may be newer than the one it was built with.
bool toolkitOlderThan(int major, int minor)
{
    return QLibraryInfo::version() < QVersionNumber(major, minor);
}

} // namespace

int main(int argc, char** argv)
{
    Runtime::OpenClosedStandardStreams();
    // The toolkit sees only the program's name: the program reads no command line,
    // and options such as -platformpluginpath must not reach Qt either.
    char programName[] = "Pestrol";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    std::string commandLine = commandLineAfterProgramName(argc, argv);

    Runtime::IgnoreUnusableScaleSettings();
    // Qt 6.4 asks the session once, as it starts, whether a screen reader runs, and never
    // again: a screen reader started later would not find the window. There the window is
    // always offered on the session's accessibility bus, where there is one. Qt 6.8 follows
    // the session's org.a11y.Status as it changes, and offers it when a screen reader starts.
    if (toolkitOlderThan(6, 8))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    std::optional<Runtime::DisplayFailureGuard> guard(std::in_place);
    QApplication application(toolkitArgc, toolkitArgv);
    guard->RequireUsableScreen();
    guard.reset();
    QApplication::setApplicationVersion(QLatin1String(PESTROL_VERSION));
    // Docks and task bars find the desktop entry, and so the name and icon, by this id.
    QGuiApplication::setDesktopFileName(QLatin1String(PESTROL_DESKTOP_ID));

    int status;
    try {
        status = WinMain(nullptr, nullptr, commandLine.data(), Runtime::ShowDefault);
    } catch (...) {
        Runtime::EndOnException("WinMain");
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt's Wayland platform can hang in its teardown, one of its event threads waiting
        // for ever on the other: measured after about one close in six on Qt 6.4 and on
        // Qt 6.8 alike (tst_close_wayland, with PESTROL_CLOSE_ROUNDS). The window is gone
        // and nothing is left to save.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
