/*
 * Keeps a screencopy request pending with a Wayland compositor and turns the answers into a list
 * of commit times and damage boxes. ask requests a frame, the buffer handler responds with a copy
 * into shared memory, damage events gather in damage_, and ready stores the result and asks again.
 * These frame handlers run inside read, which Follow calls in a loop, so frames are recorded while
 * Follow runs. Handlers report failure through failed_, which Follow turns into an exception.
 */
#include "damage_clock.h"

#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Bench {

using Clock = std::chrono::steady_clock;

struct DamageClockListeners {
    // Binds the first output announced and leaves the rest. Screencopy is bound at version 2,
    // which brings copy_with_damage; version 3 adds events that frameListener has no handlers for.
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto* clock = static_cast<DamageClock*>(data);
        if (std::strcmp(interface, wl_output_interface.name) == 0 && !clock->output_)
            clock->output_ = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            clock->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0)
            clock->manager_ = static_cast<zwlr_screencopy_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 2));
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}

    static void buffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width, uint32_t height, uint32_t stride)
    {
        auto* clock = static_cast<DamageClock*>(data);
        // The first frame's format and size shape one buffer that later frames reuse; its pixels
        // are not read here.
        if (!clock->buffer_) {
            const std::size_t size = std::size_t(stride) * height;
            const int fd = memfd_create("damage-clock", MFD_CLOEXEC);
            if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
                if (fd >= 0)
                    close(fd);
                clock->failed_ = true;
                return;
            }
            wl_shm_pool* pool = wl_shm_create_pool(clock->shm_, fd, static_cast<int32_t>(size));
            clock->buffer_ = wl_shm_pool_create_buffer(pool, 0, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                                       static_cast<int32_t>(stride), format);
            wl_shm_pool_destroy(pool);
            // The pool request carries its own duplicate of fd, and the buffer keeps the pool's
            // memory alive, so both can go here.
            close(fd);
        }
        zwlr_screencopy_frame_v1_copy_with_damage(frame, clock->buffer_);
    }
    static void flags(void*, zwlr_screencopy_frame_v1*, uint32_t) {}
    static void ready(void* data, zwlr_screencopy_frame_v1*, uint32_t secondsHigh, uint32_t secondsLow, uint32_t nanoseconds)
    {
        auto* clock = static_cast<DamageClock*>(data);
        // The protocol splits the seconds into two 32-bit halves: high 1 and low 5 make
        // 4294967301.
        const auto seconds = std::chrono::seconds((std::uint64_t(secondsHigh) << 32) | secondsLow);
        const Clock::time_point committed {std::chrono::duration_cast<Clock::duration>(seconds + std::chrono::nanoseconds(nanoseconds))};
        // The first answer tells of the whole output, which is all new to a new client.
        if (clock->answered_)
            clock->frames_.push_back({committed, clock->damage_});
        clock->answered_ = true;
        clock->damage_ = {};
        clock->ask();
    }
    static void failed(void* data, zwlr_screencopy_frame_v1*) { static_cast<DamageClock*>(data)->failed_ = true; }
    static void damage(void* data, zwlr_screencopy_frame_v1*, uint32_t x, uint32_t y, uint32_t width, uint32_t height)
    {
        auto* clock = static_cast<DamageClock*>(data);
        clock->damage_ = clock->damage_.UnitedWith({int(x), int(y), int(width), int(height)});
    }
};

namespace {

const wl_registry_listener registryListener {DamageClockListeners::global, DamageClockListeners::globalRemove};
const zwlr_screencopy_frame_v1_listener frameListener {DamageClockListeners::buffer, DamageClockListeners::flags,
                                                       DamageClockListeners::ready, DamageClockListeners::failed,
                                                       DamageClockListeners::damage};

} // namespace

Box Box::UnitedWith(const Box& other) const
{
    // An empty box, as damage_ is at the start of each frame, must not pull the union to the
    // origin. Otherwise {10, 10, 5, 5} and {20, 12, 10, 10} give {10, 10, 20, 12}.
    if (width <= 0 || height <= 0)
        return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left, std::max(y + height, other.y + other.height) - top};
}

Box Box::Scaled(double scale) const
{
    // The edges are rounded outwards, not the width: x 1 and width 1 at scale 1.25 cover 1.25 to
    // 2.5, which gives left 1 and width 2.
    const int left = int(std::floor(x * scale));
    const int top = int(std::floor(y * scale));
    return {left, top, int(std::ceil((x + width) * scale)) - left, int(std::ceil((y + height) * scale)) - top};
}

DamageClock::DamageClock(const std::string& socketPath, const Box& area) : display_(wl_display_connect(socketPath.c_str())), area_(area)
{
    if (!display_)
        throw std::runtime_error("cannot connect to the compositor as a screencopy client");
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &registryListener, this);
    wl_display_roundtrip(display_);
    wl_registry_destroy(registry);
    // The destructor does not run when a constructor throws, so the connection is closed by hand.
    if (!output_ || !shm_ || !manager_) {
        wl_display_disconnect(display_);
        throw std::runtime_error("the compositor offers no output, shm or screencopy");
    }
    ask();
    wl_display_flush(display_);
}

DamageClock::~DamageClock()
{
    if (frame_)
        zwlr_screencopy_frame_v1_destroy(frame_);
    if (buffer_)
        wl_buffer_destroy(buffer_);
    zwlr_screencopy_manager_v1_destroy(manager_);
    wl_display_disconnect(display_);
}

// A frame object serves one copy, so the finished one is replaced. The new request stays queued
// until the constructor or the next read flushes it.
void DamageClock::ask()
{
    if (frame_)
        zwlr_screencopy_frame_v1_destroy(frame_);
    frame_ = zwlr_screencopy_manager_v1_capture_output_region(manager_, 0, output_, area_.x, area_.y, area_.width, area_.height);
    zwlr_screencopy_frame_v1_add_listener(frame_, &frameListener, this);
}

bool DamageClock::read(std::chrono::milliseconds timeout)
{
    // Reading may start once the queue is empty, so events already queued are dispatched first.
    // From here each path must either read or cancel.
    while (wl_display_prepare_read(display_) != 0)
        wl_display_dispatch_pending(display_);
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        return false;
    }
    pollfd readable {wl_display_get_fd(display_), POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(timeout.count())) > 0) {
        if (wl_display_read_events(display_) < 0)
            return false;
    } else {
        wl_display_cancel_read(display_);
    }
    return wl_display_dispatch_pending(display_) >= 0;
}

// watched must be in the output's own pixels, as the recorded damage is. Reaching the deadline
// returns normally, quiet or not.
void DamageClock::Follow(Clock::time_point deadline, const Box& watched, std::chrono::milliseconds quietFor)
{
    using std::chrono::milliseconds;
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        // Woken now and then to see whether the watched area has been quiet for long enough.
        const milliseconds left = std::chrono::duration_cast<milliseconds>(deadline - now) + milliseconds(1);
        // The cast above drops fractions, so its extra millisecond keeps the last wait from
        // becoming zero and spinning.
        if (!read(quietFor.count() == 0 ? left : std::min(left, milliseconds(20))))
            throw std::runtime_error("the compositor closed the screencopy connection");
        if (failed_)
            throw std::runtime_error("the compositor failed to copy a frame");
        if (quietFor.count() == 0)
            continue;
        // The newest frame that meets watched decides: committed 30 ms ago with quietFor 50, it
        // keeps the loop going. With no such frame yet, the wait runs on towards the deadline.
        for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
            if (frame->damage.Meets(watched)) {
                if (Clock::now() - frame->committed >= quietFor)
                    return;
                break;
            }
        }
    }
}

} // namespace Bench
