#include "runtime/display_failure.h"
#include "runtime/entry.h"
#include "runtime/exception_exit.h"
#include "runtime/scale_factor.h"
#include "runtime/standard_streams.h"
#include "runtime/toolkit_workarounds.h"

#include <QApplication>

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
    Runtime::ToolkitWorkarounds::BeforeStart();
    Runtime::DisplayFailureGuard guard;
    QApplication application(toolkitArgc, toolkitArgv);
    guard.RequireUsableScreen();
    guard.Finish();
    QApplication::setApplicationVersion(QLatin1String(PESTROL_VERSION));
    // Docks and task bars find the desktop entry, and so the name and icon, by this id.
    QGuiApplication::setDesktopFileName(QLatin1String(PESTROL_DESKTOP_ID));

    int status;
    try {
        status = WinMain(nullptr, nullptr, commandLine.data(), Runtime::ShowDefault);
    } catch (...) {
        Runtime::EndOnException("WinMain");
    }
    Runtime::ToolkitWorkarounds::EndWhereTeardownHangs(status);
    return status;
}
