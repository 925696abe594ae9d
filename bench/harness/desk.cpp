/*
 * Keeps one launch set-up per desk and copies it for each command, so that one command's program
 * and arguments stay out of the next one's.
 */
#include "desk.h"

namespace Bench {

Desk::Desk(const std::string& fontConfig, std::string scratch) : scratch_(std::move(scratch))
{
    launching_.fontConfig = QString::fromStdString(fontConfig);
    // No session bus but the bench's own, where it starts one.
    launching_.environment = {QStringLiteral("DBUS_SESSION_BUS_ADDRESS")};
}

Sessions::Launch Desk::LaunchOf(const std::vector<std::string>& command, const StartOptions& options) const
{
    Sessions::Launch launch = launching_;
    // command must not be empty: its first element is the program, and what follows becomes the
    // arguments.
    launch.program = QString::fromStdString(command.front());
    for (auto argument = command.begin() + 1; argument != command.end(); ++argument)
        launch.arguments.push_back(QString::fromStdString(*argument));
    launch.readOutput = options.captureOutput;
    return launch;
}

} // namespace Bench
