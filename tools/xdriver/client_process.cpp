#include "client_process.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace XDriver {

RuntimeDirectory::RuntimeDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pestrol-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a runtime directory");
    path_ = pattern;
}

RuntimeDirectory::~RuntimeDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

pid_t StartClient(const std::vector<std::string>& command, const ClientEnvironment& environment, int outputFd)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", environment.display.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", environment.runtimeDir.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_SCALE_FACTOR");
        if (!environment.fontConfig.empty())
            setenv("FONTCONFIG_FILE", environment.fontConfig.c_str(), 1);
        if (outputFd >= 0)
            dup2(outputFd, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

} // namespace XDriver
