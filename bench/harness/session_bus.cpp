/*
 * Brings up a private D-Bus daemon and the accessibility launcher on it, and returns from the
 * constructor only when both can be used. The daemon's first output line gives the address that
 * the launcher and each later query need, so it is read before the launcher starts. The launcher
 * is then polled until its bus name has an owner.
 */
#include "session_bus.h"

#include "output_of.h"
#include "probe_failure.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace Bench {
namespace {

using namespace std::chrono_literals;

const char* const busVariable = "DBUS_SESSION_BUS_ADDRESS";

bool a11yBusIsUp(const std::string& address)
{
    Launcher::Options options;
    options.command = {"/usr/bin/dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                       "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"};
    options.environment.Set(busVariable, address);
    // No output counts as "not up yet", so the caller's loop just asks again.
    return Launcher::OutputOf(std::move(options), 10s).value_or("").find("boolean true") != std::string::npos;
}

} // namespace

SessionBus::SessionBus(const std::string& display)
{
    Launcher::Options daemon;
    // The daemon prints its address and runs on.
    daemon.command = {"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"};
    daemon.output = Launcher::Stream::Piped();
    daemon_ = Launcher::Process(std::move(daemon));
    const std::optional<std::string> address = daemon_.Output().ReadLine(10s);
    if (!address || address->empty())
        throw ProbeFailed("session bus", "dbus-daemon gave no address");
    address_ = *address;

    Launcher::Options launcher;
    launcher.command = {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"};
    launcher.environment.Set(busVariable, address_);
    launcher.environment.Set("DISPLAY", display);
    // The settings' defaults, whatever this machine's user has set: toolkit accessibility
    // off and no screen reader.
    launcher.environment.Set("GSETTINGS_BACKEND", "memory");
    launcher_ = Launcher::Process(std::move(launcher));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!a11yBusIsUp(address_)) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run when the constructor throws, so both children are
            // stopped here.
            launcher_.Stop();
            daemon_.Stop();
            throw ProbeFailed("session bus", "at-spi-bus-launcher did not take the name org.a11y.Bus within 10 s");
        }
        std::this_thread::sleep_for(50ms);
    }
}

SessionBus::~SessionBus()
{
    // The launcher is a client of the daemon's bus, so it goes first.
    launcher_.Stop();
    daemon_.Stop();
}

} // namespace Bench
