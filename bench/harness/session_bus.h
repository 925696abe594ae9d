#pragma once

#include <string>
#include <sys/types.h>

namespace Bench {

// A private session D-Bus with the AT-SPI bus launcher on it, as a desktop session has,
// and no screen reader. While it lives, the programs the bench starts use it.
class SessionBus {
public:
    explicit SessionBus(const std::string& display);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

private:
    pid_t daemon_ = -1;
    pid_t launcher_ = -1;
};

} // namespace Bench
