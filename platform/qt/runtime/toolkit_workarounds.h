#pragma once

#include <QList>
#include <QString>

#include <memory>

class QObject;
class QWidget;

// Where the toolkit falls short of what the program needs, and how the process makes up for
// it: each workaround names the Qt versions it was measured on and the test that pins it.
namespace Runtime::ToolkitWorkarounds {

// Before the toolkit starts.
void BeforeStart();

// Once WinMain has returned status: where the toolkit's teardown can hang, the process
// ends here with status, without it; elsewhere this returns.
void EndWhereTeardownHangs(int status);

// One message the toolkit logged as it started: its category, and its first line.
struct StartMessage {
    QString category;
    QString line;
};

// What the toolkit's start-up messages say of why it did not start, read from their words.
struct StartFailure {
    // The platform plugin that the toolkit did not find, and those it has.
    QString missingPlugin;
    QString availablePlugins;
    // Why the plugin loader could not load a plugin.
    QString unloadableBecause;
    // The platform plugin that was found but did not start.
    QString failedPlugin;
    // The first other message, and whether it says the connection to the display failed.
    QString firstOther;
    bool connectionFailed = false;
};

// From the messages the toolkit logged before its fatal one, and that one's text.
StartFailure ReadStartFailure(const QList<StartMessage>& before, const QString& fatalText);

// While one lives, a close request that the toolkit reads is put off until its event loop
// runs again.
class CloseDeferral {
public:
    explicit CloseDeferral(QWidget* window);
    ~CloseDeferral();
    CloseDeferral(const CloseDeferral&) = delete;
    CloseDeferral& operator=(const CloseDeferral&) = delete;

private:
    std::unique_ptr<QObject> filter_;
};

} // namespace Runtime::ToolkitWorkarounds
