#include "runtime/toolkit_workarounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace Runtime::ToolkitWorkarounds {
namespace {

// When all its buffers are still with the compositor, Qt's Wayland platform waits for one
// by dispatching the compositor's events there and then, and it closes the window as soon
// as it reads a close request: in the middle of painting it, which crashes. Measured on
// Qt 6.4, where tst_draw_wayland's whyAFillGoesThroughTheToolkitIsSaidWhenAsked closes the
// window during fills through the toolkit's store; on Qt 6.8, where every Wayland fill goes
// through it, aCloseRequestEndsTheProgramWithStatusZero's close during a run pins it.
class CloseFilter final : public QObject {
public:
    explicit CloseFilter(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~CloseFilter() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<QWidget> window_;
};

bool saysConnectionFailed(const QString& line)
{
    return line.startsWith(QLatin1String("could not connect to display")) || line.startsWith(QLatin1String("Failed to create wl_display"));
}

} // namespace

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

// Qt that cannot start says why only in the words of the messages it logs before its fatal
// one, and aborts: read here as Qt 6.4 and Qt 6.8 word them. Pinned by tst_startup's
// withoutAUsableDisplayOneLineSaysWhyAndTheStatusIsOne (X11's connection, a missing, an
// unloadable and a failing plugin); Qt's Wayland platform says "Failed to create
// wl_display" where X11's says "could not connect to display".
StartFailure ReadStartFailure(const QList<StartMessage>& before, const QString& fatalText)
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notStarted(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: (.*)\\."));
    StartFailure failure;
    for (const StartMessage& message : before) {
        if (const auto match = notFound.match(message.line); match.hasMatch()) {
            failure.missingPlugin = match.captured(1);
        } else if (const auto match = notStarted.match(message.line); match.hasMatch()) {
            failure.failedPlugin = match.captured(1);
        } else if (message.category == QLatin1String("qt.core.plugin.loader")) {
            if (failure.unloadableBecause.isEmpty())
                failure.unloadableBecause = message.line.section(QStringLiteral(": "), 1);
        } else if (failure.firstOther.isEmpty()) {
            failure.firstOther = message.line;
            failure.connectionFailed = saysConnectionFailed(message.line);
        }
    }
    failure.availablePlugins = available.match(fatalText).captured(1);
    return failure;
}

CloseDeferral::CloseDeferral(QWidget* window) : filter_(std::make_unique<CloseFilter>(window)) {}

CloseDeferral::~CloseDeferral() = default;

} // namespace Runtime::ToolkitWorkarounds
