/*
 * Handles what driving a program needs on whichever display server it runs: it turns a Launch into
 * a command line and an environment, waits for the process to end and collects its standard error.
 * Pixels and sizes come through the virtual Read and ClientSize, so the reads here work for each
 * derived class.
 */
#include "program.h"

#include <QThread>

#include <chrono>

namespace Sessions {
namespace {

std::vector<std::string> commandOf(const Launch& launch)
{
    std::vector<std::string> command {launch.program.toStdString()};
    for (const QString& argument : launch.arguments)
        command.push_back(argument.toStdString());
    return command;
}

} // namespace

Drivers::ClientEnvironment EnvironmentFor(const Launch& launch, std::string display, std::string runtimeDir,
                                          std::vector<std::string> own)
{
    Drivers::ClientEnvironment environment {std::move(display), std::move(runtimeDir), launch.fontConfig.toStdString(), std::move(own)};
    for (const QString& change : launch.environment)
        environment.extra.push_back(change.toStdString());
    return environment;
}

// started_ is declared before process_, so the clock is read before the process member is
// constructed.
Program::Program(const Drivers::ClientEnvironment& environment, const Launch& launch)
    : started_(std::chrono::steady_clock::now()), process_(commandOf(launch), environment, launch.readErrors, launch.inChild, launch.readOutput)
{
}

Drivers::Pixels Program::ReadClient()
{
    return Read(QRect(QPoint(0, 0), ClientSize()));
}

std::optional<Drivers::Pixels> Program::Settled(const QRect& area)
{
    Drivers::Pixels last = Read(area);
    // Each read is compared with the one before it, not with the first, so a picture that changes
    // and then rests is accepted.
    for (int attempt = 0; attempt < TimeBounds::SettleReads; ++attempt) {
        QThread::msleep(30);
        Drivers::Pixels now = Read(area);
        if (now.rgb == last.rgb)
            return now;
        last = std::move(now);
    }
    return std::nullopt;
}

int Program::WaitForExit(int timeoutMs)
{
    const std::optional<int> status = process_.WaitForExit(std::chrono::milliseconds(timeoutMs));
    // A status of 0 passes, since the first test is on the optional and not on its value. Ended
    // tells a signal from a timeout, which both give -1 here.
    return status && *status >= 0 ? *status : -1;
}

bool Program::Ended(int timeoutMs)
{
    return process_.WaitForExit(std::chrono::milliseconds(timeoutMs)).has_value();
}

QString Program::ErrorsSoFar(int timeoutMs)
{
    return QString::fromLocal8Bit(QByteArray::fromStdString(process_.ReadErrors(std::chrono::milliseconds(timeoutMs))));
}

QString Program::ErrorsLeft()
{
    QString left;
    // The first part gets the default wait, later ones only MoreErrorsMs; the first empty part
    // ends the loop.
    for (QString part = ErrorsSoFar(); !part.isEmpty(); part = ErrorsSoFar(TimeBounds::MoreErrorsMs))
        left += part;
    return left;
}

} // namespace Sessions
