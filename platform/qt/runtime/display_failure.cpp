/*
 * Installs a message handler that collects the toolkit's start-up messages in globals, then either
 * turns them into one line and ends the process or replays them in order. The guard's constructor
 * starts the hold, RequireUsableScreen checks the outcome while the messages are still held, and
 * Finish restores the earlier handler and empties the list. A fatal message in between ends the
 * process from inside the handler. The state belongs to the whole process, so guards must not
 * overlap.
 */
#include "runtime/display_failure.h"

#include "runtime/failure_exit.h"
#include "runtime/toolkit_workarounds.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <mutex>

namespace Runtime {
namespace {

// Only the text is held by value. The other strings stay bare pointers from the log context and
// have to remain valid until the replay.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// The toolkit may log from any of its threads.
std::mutex heldMutex;
QList<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;
bool holdingBack = true;

QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString displayName()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // An explicit platform outranks the session: with QT_QPA_PLATFORM=xcb the X display is named
    // even if WAYLAND_DISPLAY is set.
    if (platform.startsWith(QLatin1String("wayland")) || (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")))
        return QStringLiteral("Wayland display \"%1\"").arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return QStringLiteral("X display (DISPLAY is not set)");
    return QStringLiteral("X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
}

QString withReason(const QString& problem, const QString& reason)
{
    return reason.isEmpty() ? problem : problem + QStringLiteral(": ") + reason;
}

// What stopped the toolkit, from the message that stops it and what it said before.
QString problemOf(const QString& fatalText)
{
    QList<ToolkitWorkarounds::StartMessage> before;
    for (const HeldMessage& message : heldMessages)
        before.append({QString::fromLatin1(message.category), firstLine(message.text)});
    const ToolkitWorkarounds::StartFailure said = ToolkitWorkarounds::ReadStartFailure(before, fatalText);
    // The most specific finding comes first: a missing plugin with a loader error was there but
    // could not be loaded, one without was not found.
    if (!said.missingPlugin.isEmpty() && !said.unloadableBecause.isEmpty())
        return QStringLiteral("cannot load the toolkit's platform plugin \"%1\": %2").arg(said.missingPlugin, said.unloadableBecause);
    if (!said.missingPlugin.isEmpty())
        return withReason(QStringLiteral("the toolkit has no platform plugin \"%1\"").arg(said.missingPlugin),
                          QStringLiteral("it has %1").arg(said.availablePlugins));
    // Tested before failedPlugin, because both can be set and the display is the more telling
    // cause.
    if (said.connectionFailed)
        return withReason(QStringLiteral("cannot open the %1").arg(displayName()), said.firstOther);
    if (!said.failedPlugin.isEmpty())
        return withReason(QStringLiteral("the toolkit's platform plugin \"%1\" did not start").arg(said.failedPlugin), said.firstOther);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString starter = platform.isEmpty() ? QStringLiteral("the toolkit") : QStringLiteral("the toolkit's platform plugin \"%1\"").arg(platform);
    return withReason(starter + QStringLiteral(" did not start"), firstLine(fatalText));
}

// The toolkit is half set up: EndOnFailure leaves without running its teardown.
[[noreturn]] void endStart(const QString& problem)
{
    EndOnFailure(problem.toStdString());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Held through problemOf, which reads heldMessages. endStart does not return, so on a fatal
    // message the lock is never released.
    std::unique_lock lock(heldMutex);
    if (type == QtFatalMsg)
        endStart(problemOf(text));
    if (!holdingBack) {
        // The mutex is not recursive: released first, it cannot block a message logged from within
        // the previous handler.
        lock.unlock();
        previousHandler(type, context, text);
        return;
    }
    heldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
    // Set before the handler is installed, since holdMessage reads it from its first call on.
    holdingBack = qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS") && qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    Finish();
}

void DisplayFailureGuard::Finish()
{
    // The destructor calls this too, so after an explicit call the second one must do nothing.
    if (finished_)
        return;
    finished_ = true;
    // Restored before the replay; otherwise qt_message_output would hand the messages back to
    // holdMessage, which would hold them again.
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(message.file, message.line, message.function, message.category), message.text);
}

void DisplayFailureGuard::RequireUsableScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Taken for reading heldMessages. The first of them serves as the reason, so this has to run
    // before Finish empties the list.
    const std::lock_guard lock(heldMutex);
    if (!screen) {
        const QString said = heldMessages.isEmpty() ? QString() : firstLine(heldMessages.first().text);
        endStart(withReason(QStringLiteral("the toolkit's platform \"%1\" has no screen to show the window on").arg(QGuiApplication::platformName()), said));
    }
    if (screen->depth() < 15)
        endStart(QStringLiteral("the %1 shows %2 bits per pixel; Pestrol needs a display of 15 bits or more").arg(displayName()).arg(screen->depth()));
}

} // namespace Runtime
