#include "runtime/toolkit_workarounds.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>

namespace Runtime::ToolkitWorkarounds {

void BeforeStart()
{
    // Qt 6.4 asks the session once, as it starts, whether a screen reader runs, and never
    // again: a screen reader started later would not find the window. There the window is
    // always offered on the session's accessibility bus, where there is one. Qt 6.8 follows
    // the session's org.a11y.Status as it changes, and offers it when a screen reader
    // starts. The Qt that runs decides, which may be newer than the one built with.
    // Pinned by accessibility_tree_screen_reader_after.
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void EndWhereTeardownHangs(int status)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Qt's Wayland platform can hang in its teardown, one of its event threads waiting for
    // ever on the other: measured after about one close in six on Qt 6.4 and on Qt 6.8
    // alike (tst_close_wayland, with PESTROL_CLOSE_ROUNDS). The window is gone and nothing
    // is left to save.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace Runtime::ToolkitWorkarounds
