#pragma once

#include "child_process.h"

#include <string>
#include <vector>

namespace XDriver {

// An Xvfb server of its own, on the first free display number; stopped when destroyed.
class VirtualDisplay {
public:
    // Large enough for the window at twice its size. serverArguments go to Xvfb as well,
    // such as "-extension", "RENDER" for a server without the render extension.
    explicit VirtualDisplay(int width = 1600, int height = 1200, int depth = 24, const std::vector<std::string>& serverArguments = {});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The value for DISPLAY, such as ":7".
    const std::string& Name() const { return name_; }

private:
    Launcher::Process server_;
    std::string name_;
};

} // namespace XDriver
