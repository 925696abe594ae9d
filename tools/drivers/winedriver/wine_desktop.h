#pragma once

#include "client_process.h"
#include "screen_pixels.h"
#include "x_client.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace WineDriver {

// The system's colours by their names in the registry (HKCU\Control Panel\Colors).
using SystemColours = std::map<std::string, Drivers::Rgb>;

// Wine brought up on an X server of one's own, as the tests and the bench run Windows
// programs: a window manager, as Wine expects of a desktop (without one, it is slow to
// destroy a window), and a Wine prefix of its own, with its wineserver and Wine's
// services and desktop running from the start to the end. Its prefix is a copy, through
// hard links but with registries of its own, of one made once at a dpi, for Wine serves
// every program of a prefix from one desktop process on one display.
class WineDesktop {
public:
    // prefixes: the folder of the prefixes made once (prefix-DPI), where the copy goes too.
    // With colours, the copy has those and no visual style, as under a high-contrast theme.
    WineDesktop(XDriver::XClient& x, const Drivers::ClientEnvironment& onDisplay, const std::string& prefixes, int dpi = 96,
                const SystemColours& colours = {});
    // Ends what Wine still runs in the prefix, and removes it.
    ~WineDesktop();
    WineDesktop(const WineDesktop&) = delete;
    WineDesktop& operator=(const WineDesktop&) = delete;

    const std::string& Prefix() const { return prefix_; }
    // What a Windows program started under Wine on this desktop adds to its environment.
    std::vector<std::string> ProgramEnvironment() const;

private:
    std::string prefix_;
    // Its standard error, where it says that Debian's menu is missing, is not read.
    std::optional<XDriver::ClientProcess> windowManager_;
};

} // namespace WineDriver
