/*
 * Runs programs on a compositor and finds each window by process id and the title "Form1". Window
 * coordinates become layout coordinates by adding the position kept in view_. Shown fills view_
 * first; View and ClientSize look the window up anew, while Read and MoveTo use the position last
 * found, so a caller whose window has moved calls View before them.
 */
#include "wayland_program.h"

#include "form1_boxes.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Sessions {
namespace {

// "kresli", which the style the session pins draws anew under the pointer.
const QRect kresli(Form1Boxes::Button1.x, Form1Boxes::Button1.y, Form1Boxes::Button1.width, Form1Boxes::Button1.height);

} // namespace

WaylandSession::WaylandSession(const std::vector<std::string>& configLines)
    : compositor_(configLines), pointer_(compositor_.SocketPath())
{
}

std::unique_ptr<WaylandProgram> WaylandSession::Start(const Launch& launch)
{
    // Takes the pointer back from wherever driving an earlier program left it.
    compositor_.Command("seat - cursor set 0 0");
    // No X display: the client goes to the compositor. The check that the window answers
    // sees the button drawn under the pointer, which Fusion does and another style need not.
    return std::make_unique<WaylandProgram>(
        compositor_,
        EnvironmentFor(launch, {}, runtimeDir_.Path(),
                       {"WAYLAND_DISPLAY=" + compositor_.SocketPath(), "QT_QPA_PLATFORM=wayland", "QT_STYLE_OVERRIDE=Fusion"}),
        launch);
}

WaylandProgram::WaylandProgram(WayDriver::HeadlessCompositor& compositor, const Drivers::ClientEnvironment& environment,
                               const Launch& launch)
    : Program(environment, launch), compositor_(compositor)
{
}

bool WaylandProgram::Shown()
{
    const QDeadlineTimer deadline(TimeBounds::ShowStep);
    do {
        // A view without width does not count as shown yet. The lookup comes before the deadline
        // check, so it is made at least once.
        if (auto view = compositor_.FindView(Pid(), "Form1"); view && view->width > 0) {
            view_ = *view;
            // The deadline covers only the search for the window. Its picture gets one call of
            // Settled, and false from that is final.
            return Settled(QRect(QPoint(0, 0), ClientSize())).has_value();
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

WayDriver::View WaylandProgram::View()
{
    // When the lookup finds no window, for example after it has closed, the view last found stays
    // and is returned.
    if (auto view = compositor_.FindView(Pid(), "Form1"))
        view_ = *view;
    return view_;
}

QSize WaylandProgram::ClientSize()
{
    const WayDriver::View view = View();
    return {view.width, view.height};
}

Drivers::Pixels WaylandProgram::Read(const QRect& area)
{
    // With the window at (100, 40), an area at (5, 5) is grabbed from (105, 45) of the layout.
    return compositor_.Grab(view_.x + area.x(), view_.y + area.y(), area.width(), area.height());
}

void WaylandProgram::MoveTo(QPoint at)
{
    const QPoint onLayout = at + QPoint(view_.x, view_.y);
    compositor_.Command("seat - cursor set " + std::to_string(onLayout.x()) + " " + std::to_string(onLayout.y()));
}

void WaylandProgram::Click(const QRect& control)
{
    MoveTo(control.center());
    compositor_.Command("seat - cursor press button1");
    compositor_.Command("seat - cursor release button1");
}

bool WaylandProgram::Answers(int timeoutMs)
{
    // The left end of the button, clear of the cursor that the compositor shows in the middle.
    const QRect watched(kresli.topLeft(), QSize(kresli.width() / 3, kresli.height()));
    const auto lookChanges = [&](const Drivers::Pixels& from) {
        // The deadline starts anew in each call, so timeoutMs bounds each of the two waits, and
        // Answers may take about twice as long.
        const QDeadlineTimer deadline(timeoutMs);
        do {
            if (Read(watched).rgb != from.rgb)
                return true;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return false;
    };
    const Drivers::Pixels away = Read(watched);
    MoveTo(kresli.center());
    if (!lookChanges(away))
        return false;
    // The second wait compares with this picture, so it sees the button change back rather than
    // the change already seen.
    const Drivers::Pixels hovered = Read(watched);
    compositor_.Command("seat - cursor set 0 0");
    return lookChanges(hovered) && Read(watched).rgb == away.rgb;
}

void WaylandProgram::RequestClose()
{
    // The con_id criterion limits the command to this window, whichever has the focus. In sway,
    // kill asks the window to close; it sends the process no signal.
    compositor_.Command("[con_id=" + std::to_string(View().id) + "] kill");
}

void WaylandProgram::Resize(QSize size)
{
    // view_ still has the size found before this command until View or ClientSize is called again.
    compositor_.Command("[con_id=" + std::to_string(View().id) + "] resize set width " + std::to_string(size.width())
                        + " px height " + std::to_string(size.height()) + " px");
}

} // namespace Sessions
