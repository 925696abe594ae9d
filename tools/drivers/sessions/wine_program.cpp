/*
 * Starts Windows programs through a Wine loader on an X session and drives them as XProgram does,
 * with another test of whether they answer. StartUnderWine rewrites a copy of the launch: the
 * loader becomes the program to start, and the Windows program its first argument.
 */
#include "wine_program.h"

#include "wine_loader.h"

#include <QString>

#include <chrono>
#include <thread>

namespace Sessions {

// session_ and runtimeDir_ must stay declared before wine_, whose construction uses both.
WineSession::WineSession(int dpi, const SystemColours& colours, const std::string& prefixes)
    : wine_(session_.X(), {session_.DisplayName(), runtimeDir_.Path(), {}}, prefixes.empty() ? WINE_PREFIXES : prefixes, dpi, colours),
      dpi_(dpi)
{
}

WineProgram::WineProgram(XDriver::XClient& x, qreal scale, const Drivers::ClientEnvironment& environment, const Launch& launch)
    : XProgram(x, scale, environment, launch), x_(x)
{
}

bool WineProgram::Answers(int timeoutMs)
{
    using namespace std::chrono;
    // Both pings and the pause share this deadline: of 1000 ms, a first answer after 200 and a
    // pause of 100 would leave 700 for the second ping.
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    if (!x_.Ping(Window(), milliseconds(timeoutMs)))
        return false;
    // Wine dispatches what it read soon after it answers; no answer of Wine's tells when it
    // has.
    std::this_thread::sleep_for(TimeBounds::WineDispatches);
    return x_.Ping(Window(), duration_cast<milliseconds>(deadline - steady_clock::now()));
}

std::unique_ptr<XProgram> WineSession::Start(const Launch& launch)
{
    return StartUnderWine(launch);
}

std::unique_ptr<WineProgram> WineSession::StartUnderWine(const Launch& launch)
{
    session_.X().ParkPointer();
    Launch underWine = launch;
    const QString program = launch.program == QLatin1String(PESTROL_BINARY) ? QStringLiteral(PESTROL_EXE) : launch.program;
    const QString prefixSetting = QStringLiteral("WINEPREFIX=");
    QString prefix = QString::fromStdString(wine_.Prefix());
    // The loader is chosen for the prefix that the launch sets, if it sets one; of several
    // settings the last counts.
    for (const QString& setting : launch.environment) {
        if (setting.startsWith(prefixSetting))
            prefix = setting.mid(prefixSetting.size());
    }
    underWine.program = QString::fromStdString(WineDriver::LoaderFor(program.toStdString(), prefix.toStdString()));
    underWine.arguments.prepend(program);
    const bool cell5x13 = launch.fontConfig == QLatin1String(FONTS_5X13) || launch.fontConfig == QLatin1String(WINE_FONTS_5X13);
    underWine.fontConfig = cell5x13 ? QStringLiteral(WINE_FONTS_5X13) : QString();
    // The scale is relative to 96 dpi, so 144 gives 1.5; the floating-point divisor keeps the
    // fraction.
    return std::make_unique<WineProgram>(session_.X(), dpi_ / 96.0,
                                         EnvironmentFor(underWine, session_.DisplayName(), runtimeDir_.Path(), wine_.ProgramEnvironment()),
                                         underWine);
}

} // namespace Sessions
