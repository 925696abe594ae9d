/*
 * Queues Qt's messages while a guard lives and passes them on when it is destroyed, unless a fatal
 * one arrives first and ends the process. The constructor installs holdMessage, which fills
 * heldMessages; the destructor puts the earlier handler back and empties the list. Both globals
 * serve the whole process, so one guard at a time is assumed.
 */
#include "platform/runtime/display_failure.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace Runtime {
namespace {

struct HeldMessage {
    QtMsgType type;
    // Only the pointers are kept, so these strings must outlive the guard.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QList<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

QString displayName()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // WAYLAND_DISPLAY decides only when QT_QPA_PLATFORM is empty: with xcb there, the X display is
    // named even if both are set.
    if (platform.startsWith(QLatin1String("wayland")) || (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")))
        return QStringLiteral("Wayland display \"%1\"").arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return QStringLiteral("X display (DISPLAY is not set)");
    return QStringLiteral("X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
}

[[noreturn]] void reportFailure()
{
    QString reason;
    for (const HeldMessage& message : heldMessages) {
        // The first qt.qpa message gives the reason; the fatal message is never held, so its text
        // is not used.
        if (message.category && QLatin1String(message.category).startsWith(QLatin1String("qt.qpa"))) {
            reason = message.text.section(QLatin1Char('\n'), 0, 0).trimmed();
            break;
        }
    }
    QString line = QStringLiteral("Pestrol: cannot open the %1").arg(displayName());
    if (!reason.isEmpty())
        line += QStringLiteral(": ") + reason;
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // The toolkit is half set up: leave without running its teardown.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt aborts when a handler returns from a fatal message, so this call must not return.
    if (type == QtFatalMsg)
        reportFailure();
    heldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    // Must come before the replay, or holdMessage would append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages)
        qt_message_output(message.type, QMessageLogContext(message.file, message.line, message.function, message.category), message.text);
    heldMessages.clear();
}

} // namespace Runtime
