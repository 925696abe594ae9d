#pragma once

class QString;

namespace Runtime {

// While the toolkit starts up, from the guard's making to its Finish, holds back what the
// toolkit says. Should it fail to start, the process prints one line naming the problem and
// exits with status 1 instead of aborting; once it is up, what was held back is said after all. When warnings are made fatal
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS), nothing is held back, so that the message that
// ends the process is seen.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // Ends the start as failed when the toolkit came up without a screen to show a window
    // on, or with one of fewer than 15 bits per pixel, where the picture's colours cannot be shown.
    void RequireUsableScreen();
    // The toolkit is up: what it said meanwhile is said now, and from here on as it comes.
    void Finish();

private:
    bool finished_ = false;
};

} // namespace Runtime
