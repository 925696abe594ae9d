#pragma once

#include "child_process.h"

#include <string>

namespace Bench {

// A private session D-Bus with the AT-SPI bus launcher on it, as a desktop session has,
// and no screen reader. Both are up once this is made; the programs given Address()
// use it.
class SessionBus {
public:
    explicit SessionBus(const std::string& display);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The value for DBUS_SESSION_BUS_ADDRESS.
    const std::string& Address() const { return address_; }

private:
    Launcher::Process daemon_;
    std::string address_;
    Launcher::Process launcher_;
};

} // namespace Bench
