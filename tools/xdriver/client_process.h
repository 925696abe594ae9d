#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace XDriver {

// A private XDG_RUNTIME_DIR for the clients of a virtual display; removed when destroyed.
class RuntimeDirectory {
public:
    RuntimeDirectory();
    ~RuntimeDirectory();
    RuntimeDirectory(const RuntimeDirectory&) = delete;
    RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

struct ClientEnvironment {
    std::string display;
    std::string runtimeDir;
    // FONTCONFIG_FILE for the client; empty leaves the system's.
    std::string fontConfig;
};

// Starts command (its first word a path) as a Qt client of that display on X11, with
// its standard output on outputFd when one is given.
pid_t StartClient(const std::vector<std::string>& command, const ClientEnvironment& environment, int outputFd = -1);

} // namespace XDriver
