#pragma once

#include "headless_compositor.h"
#include "program.h"
#include "virtual_pointer.h"

#include <QRect>

#include <memory>
#include <string>
#include <vector>

namespace Sessions {

// A program on the session's compositor, clicked through its virtual pointer.
class WaylandProgram : public Program {
public:
    WaylandProgram(WayDriver::HeadlessCompositor& compositor, const Drivers::ClientEnvironment& environment, const Launch& launch);

    bool Shown() override;
    QSize ClientSize() override;
    Drivers::Pixels Read(const QRect& area) override;
    void Click(const QRect& control) override;
    // The pointer goes over "kresli" and away again, and each time the button is drawn anew.
    bool Answers(int timeoutMs = TimeBounds::AnswerMs) override;
    void RequestClose() override;

    // Where the compositor shows the window now.
    WayDriver::View View();
    void MoveTo(QPoint at);
    void Resize(QSize size);

private:
    WayDriver::HeadlessCompositor& compositor_;
    WayDriver::View view_;
};

// A headless sway of its own, with a pointer it can click with. configLines are
// added to the compositor's configuration, for example an output's mode and scale.
class WaylandSession : public Session<WaylandProgram> {
public:
    explicit WaylandSession(const std::vector<std::string>& configLines = {});

    WayDriver::HeadlessCompositor& Compositor() { return compositor_; }
    std::unique_ptr<WaylandProgram> Start(const Launch& launch = {}) override;

private:
    WayDriver::HeadlessCompositor compositor_;
    WayDriver::VirtualPointer pointer_;
    Drivers::RuntimeDirectory runtimeDir_;
};

} // namespace Sessions
