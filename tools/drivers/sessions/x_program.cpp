/*
 * Drives windows on an X server. Shown comes first, since it finds the window that reads, clicks
 * and close requests then go to. Logical areas are multiplied by the scale on their way to the
 * server, and the client size is divided by it on the way back. Programs hold a reference to the
 * session's XClient, so the session must outlive them.
 */
#include "x_program.h"

#include <QDebug>

#include <chrono>

namespace Sessions {

XSession::XSession(QSize screen, int depth, const std::vector<std::string>& serverArguments, qreal scale,
                   const std::string& scaleVariable)
    : display_(screen.width(), screen.height(), depth, serverArguments),
      x_(std::make_unique<XDriver::XClient>(display_.Name())),
      scale_(scale),
      scaleVariable_(scaleVariable)
{
}

std::unique_ptr<XProgram> XSession::Start(const Launch& launch)
{
    x_->ParkPointer();
    std::vector<std::string> own;
    // At scale 1 the variable is not set at all; 1.5 adds it with the value 1.5.
    if (scale_ != 1)
        own.push_back(scaleVariable_ + "=" + QString::number(scale_).toStdString());
    return std::make_unique<XProgram>(*x_, scale_, EnvironmentFor(launch, display_.Name(), runtimeDir_.Path(), own), launch);
}

XProgram::XProgram(XDriver::XClient& x, qreal scale, const Drivers::ClientEnvironment& environment, const Launch& launch)
    : Program(environment, launch), x_(x), scale_(scale)
{
}

bool XProgram::Shown()
{
    using TimeBounds::ShowStep;
    // The order matters: Answers and Settled need window_. The search and the answer each get a
    // whole ShowStep, and Settled is bounded by its number of reads, so the total can exceed
    // ShowStep. Answers is virtual, so a WineProgram is asked in its own way.
    window_ = Process().WaitForWindow(x_, "Form1", ShowStep);
    // Says which step failed: a failure on a loaded machine may not come again.
    if (!window_)
        qWarning("no window \"Form1\" shown within %lld s", static_cast<long long>(ShowStep.count()));
    else if (!Answers(static_cast<int>(std::chrono::milliseconds(ShowStep).count())))
        qWarning("the window shown did not answer within %lld s", static_cast<long long>(ShowStep.count()));
    else if (!Settled(QRect(QPoint(0, 0), ClientSize())))
        qWarning("the window shown answered, but its picture still changed after %d reads", TimeBounds::SettleReads);
    else
        return true;
    return false;
}

// At a scale that splits pixels, every pixel that the area touches.
QRect XProgram::onServer(const QRect& area) const
{
    // At scale 1.5, a 3 x 3 area at (1, 1) spans 1.5 to 6 and becomes 5 x 5 pixels at (1, 1).
    return QRectF(QPointF(area.topLeft()) * scale_, QSizeF(area.size()) * scale_).toAlignedRect();
}

QSize XProgram::ClientSize()
{
    const XDriver::Geometry geometry = x_.ClientGeometry(window_);
    // Rounds to the nearest logical pixel: 301 server pixels at scale 1.5 give 201.
    return (QSizeF(geometry.width, geometry.height) / scale_).toSize();
}

Drivers::Pixels XProgram::Read(const QRect& area)
{
    const QRect read = onServer(area);
    return x_.Read(window_, read.x(), read.y(), read.width(), read.height());
}

void XProgram::Click(const QRect& control)
{
    // The middle is taken after scaling, so it is rounded to a server pixel and not to a logical
    // one.
    const QPoint middle = onServer(control).center();
    x_.ClickAt(window_, middle.x(), middle.y());
}

bool XProgram::Answers(int timeoutMs)
{
    // The window's own background lies there, never black.
    const QRect corner = onServer(QRect(0, 0, 8, 8));
    return x_.AwaitRepaint(window_, corner.x(), corner.y(), corner.width(), corner.height(), std::chrono::milliseconds(timeoutMs));
}

void XProgram::RequestClose()
{
    x_.RequestClose(window_);
}

bool XProgram::Press(const std::string& keyName)
{
    x_.Press(keyName);
    // Waiting here keeps keys apart: Type sends the next one only after the window has answered
    // this one.
    if (Answers())
        return true;
    qWarning("the window did not answer after the key \"%s\"", keyName.c_str());
    return false;
}

bool XProgram::Type(const std::string& text)
{
    // Each char is sent as a key name of its own, so the text must consist of characters that name
    // their keys. The first key without an answer ends the typing, with the keys before it already
    // sent; an empty text succeeds at once.
    for (char c : text) {
        if (!Press(std::string(1, c)))
            return false;
    }
    return true;
}

} // namespace Sessions
