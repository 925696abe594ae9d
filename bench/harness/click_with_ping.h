#pragma once

#include "x_client.h"

#include <string>

struct _XDisplay;

namespace Bench {

// Clicks through XTest with a _NET_WM_PING between the press and the release, all on one
// connection, so that the server hands the program the ping before the release: the
// program answers it before it acts on the click, however quickly it reads its events.
class ClickWithPing {
public:
    explicit ClickWithPing(const std::string& displayName);
    ~ClickWithPing();
    ClickWithPing(const ClickWithPing&) = delete;
    ClickWithPing& operator=(const ClickWithPing&) = delete;

    // Returns once the server has done the release. x and y are in the window's client area.
    void At(XDriver::Window window, int x, int y, long stamp);

private:
    _XDisplay* display_;
};

} // namespace Bench
