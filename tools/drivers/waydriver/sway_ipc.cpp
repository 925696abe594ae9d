/*
 * Speaks sway's IPC protocol over a Unix stream socket, where each message is a magic string, a
 * payload length, a type and the payload. A request sends one message and takes the next one
 * received as its reply, so a connection carries one request at a time. SwayWindowEvents
 * subscribes on a connection of its own and from then on only reads, which keeps events from being
 * taken for replies. Failures of the socket or the protocol are thrown as std::runtime_error.
 */
#include "sway_ipc.h"

#include "time_bounds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace WayDriver {
namespace {

using Clock = std::chrono::steady_clock;

// A list of characters, not a string literal: there is no terminating null, and sizeof gives
// exactly the 6 bytes sent.
const char magic[] = {'i', '3', '-', 'i', 'p', 'c'};
// After the magic come two 32-bit numbers, length and type: 6 + 8 = 14 bytes.
const std::size_t headerSize = sizeof magic + 8;

// Text that is not a JSON object gives an empty one, whose values then read as false, 0 or "".
QJsonObject parsed(const std::string& json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

} // namespace

SwayIpc::SwayIpc(const std::string& socketPath) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminating null, hence >= and the + 1 in the copy.
    if (socketPath.size() >= sizeof address.sun_path)
        throw std::runtime_error("sway's IPC socket path is too long");
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run after a throw from here, so the socket is closed by hand.
        if (fd_ >= 0)
            close(fd_);
        throw std::runtime_error("cannot connect to sway's IPC socket");
    }
}

SwayIpc::~SwayIpc()
{
    close(fd_);
}

void SwayIpc::send(Type type, const std::string& payload)
{
    std::string message(magic, sizeof magic);
    const std::uint32_t header[] = {static_cast<std::uint32_t>(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message += payload;
    // write may take only part of the message; the loop goes on from the first byte not yet sent.
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t done = write(fd_, message.data() + sent, message.size() - sent);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            throw std::runtime_error("sway's IPC socket closed");
        sent += static_cast<std::size_t>(done);
    }
}

// Reads the header first, then as much as it announces: for a payload of 20 bytes, wanted goes
// from 14 to 34. None is returned only between messages. A deadline that passes inside one throws,
// as the next read would start in its middle.
std::optional<SwayIpc::Message> SwayIpc::receive(Clock::time_point deadline)
{
    std::string message;
    std::size_t wanted = headerSize;
    bool headerRead = false;
    while (message.size() < wanted) {
        // Worked out anew each round, so that interruptions and partial reads do not extend the
        // deadline. Once it has passed, poll still reports what has already arrived.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable {fd_, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            if (message.empty())
                return std::nullopt;
            throw std::runtime_error("sway sent half a message");
        }
        char chunk[65536];
        // Never reads past the current message: the bytes after it belong to the next call.
        const ssize_t got = read(fd_, chunk, std::min(sizeof chunk, wanted - message.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error("sway's IPC socket closed");
        message.append(chunk, static_cast<std::size_t>(got));
        if (!headerRead && message.size() >= headerSize) {
            std::uint32_t length = 0;
            std::memcpy(&length, message.data() + sizeof magic, sizeof length);
            wanted = headerSize + length;
            headerRead = true;
        }
    }
    std::uint32_t type = 0;
    std::memcpy(&type, message.data() + sizeof magic + 4, sizeof type);
    return Message {type, message.substr(headerSize)};
}

std::string SwayIpc::request(Type type, const std::string& payload)
{
    send(type, payload);
    const auto reply = receive(Clock::now() + TimeBounds::CompositorAnswers);
    if (!reply)
        throw std::runtime_error("sway did not answer on its IPC socket within " + std::to_string(TimeBounds::CompositorAnswers.count()) + " s");
    // sway gives a reply the type of its request.
    if (reply->type != type)
        throw std::runtime_error("sway answered with a message of another type");
    return reply->payload;
}

bool SwayIpc::Command(const std::string& command)
{
    const QJsonDocument reply = QJsonDocument::fromJson(QByteArray::fromStdString(request(RunCommand, command)));
    // One string may hold several commands, and sway reports on each: a single refusal makes the
    // whole false. So does an empty or unreadable reply.
    for (const QJsonValue result : reply.array()) {
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    }
    return !reply.array().isEmpty();
}

std::string SwayIpc::Tree()
{
    return request(GetTree, {});
}

std::string SwayIpc::Outputs()
{
    return request(GetOutputs, {});
}

SwayWindowEvents::SwayWindowEvents(const std::string& socketPath) : SwayIpc(socketPath)
{
    if (!parsed(request(Subscribe, R"(["window"])")).value(QLatin1String("success")).toBool())
        throw std::runtime_error("sway refused to send window events");
}

std::optional<NewWindow> SwayWindowEvents::Next(Clock::time_point deadline)
{
    // Messages that are skipped do not extend the wait, as each round keeps the same deadline.
    while (const auto message = receive(deadline)) {
        // Taken before the JSON is parsed, so that parsing does not add to the time.
        const auto seen = Clock::now();
        if (message->type != WindowEvent)
            continue;
        const QJsonObject event = parsed(message->payload);
        // Window events also tell of changes such as focus, title and close.
        if (event.value(QLatin1String("change")).toString() != QLatin1String("new"))
            continue;
        const QJsonObject container = event.value(QLatin1String("container")).toObject();
        return NewWindow {container.value(QLatin1String("id")).toInteger(), container.value(QLatin1String("pid")).toInteger(), seen};
    }
    return std::nullopt;
}

} // namespace WayDriver
