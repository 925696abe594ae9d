/*
 * Runs Pestrol as a client of a headless Wayland compositor, and reads its pixels and moves its
 * pointer through that compositor. A session builds the environment and starts the program; the
 * object it returns owns the process and refers to the session's compositor, so the session must
 * outlive it. Shown() comes first: it finds the window and stores it in view_, whose position
 * Read() and MoveTo() add to coordinates given within the window.
 */
#include "wayland_session.h"

#include <QThread>

namespace E2E {

WaylandSession::WaylandSession(const std::vector<std::string>& configLines)
    : compositor_(configLines), pointer_(compositor_.SocketPath())
{
}

// The launch's own pairs go in last and so win over the values set here. Each is split at its
// first equals sign: "A=b=c" sets A to "b=c".
QProcessEnvironment WaylandSession::Environment(const Launch& launch) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_DEVICE_PIXEL_RATIO"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromStdString(compositor_.SocketPath()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), launch.fontConfig);
    for (const QString& pair : launch.environment)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return environment;
}

std::unique_ptr<WaylandPestrol> WaylandSession::Start(const Launch& launch)
{
    // Puts the pointer in the layout's corner before the program starts, so that it does not begin
    // where an earlier click left it.
    compositor_.Command("seat - cursor set 0 0");
    auto pestrol = std::make_unique<WaylandPestrol>(compositor_);
    pestrol->Process().setProcessEnvironment(Environment(launch));
    pestrol->Process().start(QStringLiteral(PESTROL_BINARY), launch.arguments);
    pestrol->Process().waitForStarted();
    return pestrol;
}

std::unique_ptr<WaylandPestrol> WaylandSession::StartShown(const Launch& launch)
{
    auto pestrol = Start(launch);
    // When the window does not appear, the program goes out of scope here and its destructor kills
    // it; the caller gets null.
    return pestrol->Shown() ? std::move(pestrol) : nullptr;
}

WaylandPestrol::WaylandPestrol(WayDriver::HeadlessCompositor& compositor) : compositor_(compositor)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

WaylandPestrol::~WaylandPestrol()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits for the killed process to be gone before process_ itself is destroyed.
        process_.waitForFinished();
    }
}

bool WaylandPestrol::Shown()
{
    // 400 tries 50 ms apart give the window about 20 s. A view without a width does not count as
    // shown yet.
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (auto view = compositor_.FindView(Pid(), "Form1"); view && view->width > 0) {
            view_ = *view;
            // Called for its wait alone: the pixels are dropped, but the window has had time to
            // finish drawing.
            Settled(QRect(QPoint(0, 0), ClientSize()));
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

WayDriver::View WaylandPestrol::View()
{
    // A window that is not found leaves view_ at its last known state, which is then returned.
    if (auto view = compositor_.FindView(Pid(), "Form1"))
        view_ = *view;
    return view_;
}

QSize WaylandPestrol::ClientSize()
{
    const WayDriver::View view = View();
    return {view.width, view.height};
}

XDriver::Pixels WaylandPestrol::Read(const QRect& area)
{
    // With the view at 100,50, an area at 24,472 is read from 124,522 of the layout. view_ is not
    // looked up again here; ReadClient() does that through ClientSize().
    return compositor_.Grab(view_.x + area.x(), view_.y + area.y(), area.width(), area.height());
}

XDriver::Pixels WaylandPestrol::ReadClient()
{
    return Read(QRect(QPoint(0, 0), ClientSize()));
}

XDriver::Pixels WaylandPestrol::Settled(const QRect& area)
{
    XDriver::Pixels last = Read(area);
    // Settled means two equal reads in a row, 30 ms apart. After 100 tries, about 3 s, the last
    // read is returned even if the area still changes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QThread::msleep(30);
        XDriver::Pixels now = Read(area);
        if (now.rgb == last.rgb)
            return now;
        last = std::move(now);
    }
    return last;
}

void WaylandPestrol::MoveTo(QPoint at)
{
    const QPoint onLayout = at + QPoint(view_.x, view_.y);
    compositor_.Command("seat - cursor set " + std::to_string(onLayout.x()) + " " + std::to_string(onLayout.y()));
}

void WaylandPestrol::Click(const QRect& control)
{
    MoveTo(control.center());
    compositor_.Command("seat - cursor press button1");
    compositor_.Command("seat - cursor release button1");
}

// Shows that the program handles events by its reaction to the pointer: the button must change its
// look under it, and return to exactly the first look once it has left.
bool WaylandPestrol::Answers(int timeoutMs)
{
    // The left end of the button, clear of the cursor that the compositor shows in the middle.
    const QRect watched(Button1.topLeft(), QSize(Button1.width() / 3, Button1.height()));
    // Only the sleeps count towards the timeout, and each of the two calls has the whole of it.
    const auto lookChanges = [&](const XDriver::Pixels& from) {
        for (int waited = 0; waited < timeoutMs; waited += 20) {
            if (Read(watched).rgb != from.rgb)
                return true;
            QThread::msleep(20);
        }
        return false;
    };
    const XDriver::Pixels away = Read(watched);
    MoveTo(Button1.center());
    if (!lookChanges(away))
        return false;
    const XDriver::Pixels hovered = Read(watched);
    compositor_.Command("seat - cursor set 0 0");
    return lookChanges(hovered) && Read(watched).rgb == away.rgb;
}

void WaylandPestrol::RequestClose()
{
    compositor_.Command("[con_id=" + std::to_string(View().id) + "] kill");
}

void WaylandPestrol::Resize(QSize size)
{
    compositor_.Command("[con_id=" + std::to_string(View().id) + "] resize set width " + std::to_string(size.width())
                        + " px height " + std::to_string(size.height()) + " px");
}

int WaylandPestrol::WaitForExit(int timeoutMs)
{
    // -1 cannot be mistaken for an exit code, which is 0 to 255 on Unix; a crash gives it as well.
    if (!process_.waitForFinished(timeoutMs))
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

} // namespace E2E
