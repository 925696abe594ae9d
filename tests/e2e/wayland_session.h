#pragma once

#include "headless_compositor.h"
#include "pestrol_session.h"
#include "virtual_pointer.h"

#include <QRect>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace E2E {

// One running Pestrol on the test's compositor. Areas are in the window's logical
// pixels; what is read comes at the output's scale.
class WaylandPestrol {
public:
    WaylandPestrol(WayDriver::HeadlessCompositor& compositor, const std::vector<std::string>& command,
                   const XDriver::ClientEnvironment& environment, const Launch& launch);

    // Waits until the compositor shows the window and its pixels have settled.
    bool Shown();
    // Where the compositor shows the window now.
    WayDriver::View View();
    QSize ClientSize();

    XDriver::Pixels Read(const QRect& area);
    XDriver::Pixels ReadClient();
    // The pixels once two reads 30 ms apart agree; none when they still change after 3 s.
    std::optional<XDriver::Pixels> Settled(const QRect& area);
    void MoveTo(QPoint at);
    // Presses and releases the first button over the middle of control.
    void Click(const QRect& control);
    // Waits for the event loop to have handled what was sent before, and painted what that
    // changed: after a click on "kresli2", until the run has returned. The pointer goes
    // over "kresli" and away again, and each time the button is drawn anew. Both default
    // timeouts here are over three times the longest the test waits for, a run at twice the
    // scale: at most 8 s under ASan with four tests on two cores.
    bool Answers(int timeoutMs = 30000);
    // The close request, as from the window's close button.
    void RequestClose();
    void Resize(QSize size);
    // The exit status, or -1 when the process was still running at the deadline.
    int WaitForExit(int timeoutMs = 30000);
    long Pid() const { return static_cast<long>(process_.Pid()); }

private:
    WayDriver::HeadlessCompositor& compositor_;
    XDriver::ClientProcess process_;
    WayDriver::View view_;
};

// Each test binary runs its own compositor, with a pointer it can click with.
class WaylandSession {
public:
    // configLines are added to the compositor's configuration.
    explicit WaylandSession(const std::vector<std::string>& configLines = {});

    WayDriver::HeadlessCompositor& Compositor() { return compositor_; }
    std::unique_ptr<WaylandPestrol> Start(const Launch& launch = {});
    std::unique_ptr<WaylandPestrol> StartShown(const Launch& launch = {});

private:
    XDriver::ClientEnvironment clientEnvironment(const Launch& launch) const;

    WayDriver::HeadlessCompositor compositor_;
    WayDriver::VirtualPointer pointer_;
    XDriver::RuntimeDirectory runtimeDir_;
};

} // namespace E2E
