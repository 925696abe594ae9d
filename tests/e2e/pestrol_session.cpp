#include "pestrol_session.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace E2E {

Session::Session(QSize screen, int depth, const std::vector<std::string>& serverArguments)
    : display_(screen.width(), screen.height(), depth, serverArguments), x_(std::make_unique<XDriver::XClient>(display_.Name()))
{
}

QProcessEnvironment Session::Environment(const Launch& launch) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_DEVICE_PIXEL_RATIO"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_.Name()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), launch.fontConfig);
    for (const QString& pair : launch.environment)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return environment;
}

std::unique_ptr<Pestrol> Session::Start(const Launch& launch)
{
    x_->ParkPointer();
    auto pestrol = std::make_unique<Pestrol>(*x_);
    pestrol->Process().setProcessEnvironment(Environment(launch));
    pestrol->Process().start(QStringLiteral(PESTROL_BINARY), launch.arguments);
    pestrol->Process().waitForStarted();
    return pestrol;
}

std::unique_ptr<Pestrol> Session::StartShown(const Launch& launch)
{
    auto pestrol = Start(launch);
    return pestrol->Shown() ? std::move(pestrol) : nullptr;
}

Pestrol::Pestrol(XDriver::XClient& x) : x_(x)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

Pestrol::~Pestrol()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool Pestrol::Shown()
{
    window_ = x_.WaitForWindow(Pid(), "Form1", 20s);
    if (!window_ || !x_.Ping(window_, 20s))
        return false;
    Settled(QRect(QPoint(0, 0), ClientSize()));
    return true;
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

XDriver::Pixels Pestrol::Settled(const QRect& area)
{
    XDriver::Pixels last = Read(area);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QThread::msleep(30);
        XDriver::Pixels now = Read(area);
        if (now.rgb == last.rgb)
            return now;
        last = std::move(now);
    }
    return last;
}

void Pestrol::Click(const QRect& control)
{
    x_.ClickAt(window_, control.center().x(), control.center().y());
}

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

bool Pestrol::Answers(int timeoutMs)
{
    const std::chrono::milliseconds timeout(timeoutMs);
    return x_.Ping(window_, timeout) && x_.Ping(window_, timeout);
}

int Pestrol::WaitForExit(int timeoutMs)
{
    if (!process_.waitForFinished(timeoutMs))
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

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

bool Near(const XDriver::Rgb& a, const XDriver::Rgb& b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance && std::abs(a.blue - b.blue) <= tolerance;
}

} // namespace E2E
