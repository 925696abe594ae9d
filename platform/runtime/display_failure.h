#pragma once

namespace Runtime {

// While the toolkit connects to the display, holds back what it says. Should the
// connection fail, the process prints one line naming the display and exits with
// status 1 instead of aborting; once connected, what was held back is said after all.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

} // namespace Runtime
