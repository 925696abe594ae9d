/*
 * Starts a program on an X server that belongs to the session, then clicks, types and reads pixels
 * through one client connection shared by its windows. Start only launches the process; Shown
 * finds the window, and reading, clicking and pinging all use the handle it stores. Answers and
 * Settled are the two ways to wait: the first for the event loop, the second for the pixels. The
 * free functions at the end compare and measure pictures already read.
 */
#include "pestrol_session.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace E2E {

// The display is declared before the client, so its server is there when the client connects by
// name, and it is destroyed after the client.
Session::Session(QSize screen, int depth, const std::vector<std::string>& serverArguments)
    : display_(screen.width(), screen.height(), depth, serverArguments), x_(std::make_unique<XDriver::XClient>(display_.Name()))
{
}

XDriver::ClientEnvironment Session::clientEnvironment(const Launch& launch) const
{
    XDriver::ClientEnvironment environment {display_.Name(), runtimeDir_.Path(), launch.fontConfig.toStdString(), {}};
    for (const QString& pair : launch.environment)
        environment.extra.push_back(pair.toStdString());
    return environment;
}

// The result keeps a reference to the session's X client, so the session must outlive it.
std::unique_ptr<Pestrol> Session::Start(const Launch& launch)
{
    x_->ParkPointer();
    std::vector<std::string> command {launch.program.toStdString()};
    for (const QString& argument : launch.arguments)
        command.push_back(argument.toStdString());
    return std::make_unique<Pestrol>(*x_, command, clientEnvironment(launch), launch);
}

std::unique_ptr<Pestrol> Session::StartShown(const Launch& launch)
{
    auto pestrol = Start(launch);
    // The move is needed because the conditional would otherwise copy the unique_ptr, which does
    // not compile. When the window did not show, the Pestrol object is destroyed on return.
    return pestrol->Shown() ? std::move(pestrol) : nullptr;
}

Pestrol::Pestrol(XDriver::XClient& x, const std::vector<std::string>& command, const XDriver::ClientEnvironment& environment,
                 const Launch& launch)
    : x_(x), process_(command, environment, launch.readErrors, launch.inChild)
{
}

QString Pestrol::ErrorsSoFar(int timeoutMs)
{
    return QString::fromLocal8Bit(QByteArray::fromStdString(process_.ReadErrors(std::chrono::milliseconds(timeoutMs))));
}

// Until this has run, window_ is 0. The steps depend on their order: the pings need the window,
// and the size to settle over is asked for only after both answers, when it is final.
bool Pestrol::Shown()
{
    // Shown and answering in at most 0.5 s under ASan with four tests on two cores.
    window_ = process_.WaitForWindow(x_, "Form1", 20s);
    // Answering twice, the window has handled what the server told it as it was mapped, its
    // final size among it, and painted for it: a paint still to come would otherwise land
    // after the next run and wipe its rectangles, on a loaded machine.
    return window_ && Answers(20000) && Settled(QRect(QPoint(0, 0), ClientSize()));
}

QSize Pestrol::ClientSize()
{
    const XDriver::Geometry geometry = x_.ClientGeometry(window_);
    return {geometry.width, geometry.height};
}

XDriver::Pixels Pestrol::Read(const QRect& area)
{
    return x_.Read(window_, area.x(), area.y(), area.width(), area.height());
}

XDriver::Pixels Pestrol::ReadClient()
{
    return Read(QRect(QPoint(0, 0), ClientSize()));
}

std::optional<XDriver::Pixels> Pestrol::Settled(const QRect& area)
{
    return SettledPixels([&] { return Read(area); });
}

// QRect::center rounds down to a whole pixel: Button2 at 480,464 of 192 x 32 is clicked at
// 575,479.
void Pestrol::Click(const QRect& control)
{
    x_.ClickAt(window_, control.center().x(), control.center().y());
}

// The result of Answers is dropped, so a window that no longer answers delays the test here but
// does not fail it.
void Pestrol::Press(const std::string& keyName)
{
    x_.Press(keyName);
    Answers();
}

void Pestrol::Type(const std::string& text)
{
    for (char c : text)
        Press(std::string(1, c));
}

// Each ping has the whole timeout to itself, so 20000 may take up to 40 s when the first answer
// comes late.
bool Pestrol::Answers(int timeoutMs)
{
    const std::chrono::milliseconds timeout(timeoutMs);
    return x_.Ping(window_, timeout) && x_.Ping(window_, timeout);
}

// A negative status becomes -1 just as a timeout does; Ended tells the two apart.
int Pestrol::WaitForExit(int timeoutMs)
{
    const std::optional<int> status = process_.WaitForExit(std::chrono::milliseconds(timeoutMs));
    return status && *status >= 0 ? *status : -1;
}

bool Pestrol::Ended(int timeoutMs)
{
    return process_.WaitForExit(std::chrono::milliseconds(timeoutMs)).has_value();
}

std::optional<XDriver::Pixels> SettledPixels(const std::function<XDriver::Pixels()>& read)
{
    XDriver::Pixels last = read();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QThread::msleep(30);
        XDriver::Pixels now = read();
        // Each read is compared with the one just before it, not with the first, so a picture that
        // changes for a while and then rests still settles.
        if (now.rgb == last.rgb)
            return now;
        last = std::move(now);
    }
    return std::nullopt;
}

// A null QRect united with another gives the other, so the box starts from the first differing
// pixel and stays null if there is none. Pixels at 3,4 and 10,6 give a box at 3,4 of 8 x 3.
QRect BoundingBoxOfOthers(const XDriver::Pixels& pixels, const XDriver::Rgb& background)
{
    QRect box;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (!(pixels.At(x, y) == background))
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountOf(const XDriver::Pixels& pixels, const XDriver::Rgb& colour)
{
    return static_cast<int>(std::count(pixels.rgb.begin(), pixels.rgb.end(), colour));
}

// The tolerance holds for each channel alone: with 1, (71, 179, 0) is near (70, 180, 0) but (72,
// 180, 0) is not.
bool Near(const XDriver::Rgb& a, const XDriver::Rgb& b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance && std::abs(a.blue - b.blue) <= tolerance;
}

} // namespace E2E
