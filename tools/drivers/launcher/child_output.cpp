/*
 * Buffers what a child writes to a pipe and hands it out as it comes, by line or whole. The reads
 * draw on fill, which polls the descriptor up to a timeout and appends to buffer_. When read
 * reports the end or an error, fill sets ended_ and closes the descriptor; bytes already buffered
 * can still be taken.
 */
#include "child_output.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace Launcher {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds until(Clock::time_point deadline)
{
    // Rounded up: a remainder of 0.4 ms cut to 0 would make poll return at once and the callers
    // spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

} // namespace

ChildOutput::ChildOutput(int fd) : fd_(fd), ended_(fd < 0) {}

ChildOutput::~ChildOutput()
{
    close();
}

ChildOutput::ChildOutput(ChildOutput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)), ended_(std::exchange(other.ended_, true))
{
}

ChildOutput& ChildOutput::operator=(ChildOutput&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        ended_ = std::exchange(other.ended_, true);
    }
    return *this;
}

void ChildOutput::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool ChildOutput::fill(std::chrono::milliseconds timeout)
{
    if (ended_)
        return false;
    const auto deadline = Clock::now() + timeout;
    pollfd readable {fd_, POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&readable, 1, static_cast<int>(until(deadline).count()))) < 0 && errno == EINTR) {
    }
    if (ready != 1)
        return false;
    const std::size_t had = buffer_.size();
    buffer_.resize(had + 65536);
    ssize_t got = 0;
    while ((got = read(fd_, buffer_.data() + had, buffer_.size() - had)) < 0 && errno == EINTR) {
    }
    buffer_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got <= 0) {
        ended_ = true;
        close();
        return false;
    }
    return true;
}

std::string ChildOutput::ReadSome(std::chrono::milliseconds timeout)
{
    if (buffer_.empty())
        fill(timeout);
    // Takes whatever else is already in the pipe, without waiting for more.
    while (fill(std::chrono::milliseconds(0))) {
    }
    return std::exchange(buffer_, {});
}

std::optional<std::string> ChildOutput::ReadLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    std::size_t end = 0;
    while ((end = buffer_.find('\n')) == std::string::npos) {
        // A failed fill alone does not end the wait, only the end of the pipe or the deadline
        // does. An unfinished line then stays in buffer_ for a later read.
        if (!fill(until(deadline)) && (ended_ || Clock::now() >= deadline))
            return std::nullopt;
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
}

std::optional<std::string> ChildOutput::ReadToEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!ended_) {
        if (!fill(until(deadline)) && !ended_ && Clock::now() >= deadline)
            return std::nullopt;
    }
    return std::exchange(buffer_, {});
}

} // namespace Launcher
