#pragma once

#include <chrono>
#include <string>
#include <vector>

struct wl_buffer;
struct wl_display;
struct wl_output;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

namespace Bench {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Meets(const Box& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    Box UnitedWith(const Box& other) const;
    // Every pixel this box, in the layout's pixels, touches on an output of that scale.
    Box Scaled(double scale) const;
};

// One output frame that the compositor showed with new damage.
struct DamagedFrame {
    // When the compositor committed the frame, on the monotonic clock it reads for it.
    std::chrono::steady_clock::time_point committed;
    // Around all the output's damage since the frame before, in the output's own pixels.
    Box damage;
};

// Asks the compositor, as a screencopy client, for each output frame that has new damage
// (copy_with_damage), copying only a small area of it. The compositor answers as it
// commits such a frame, with the time it commits it at, so the reports need not be read
// at once; they must be asked for again at once, though, or the next damage is told of
// only at a later frame.
class DamageClock {
public:
    // area is what each frame copies, in the layout's pixels.
    DamageClock(const std::string& socketPath, const Box& area);
    ~DamageClock();
    DamageClock(const DamageClock&) = delete;
    DamageClock& operator=(const DamageClock&) = delete;

    // Reads the compositor's reports until the deadline or, with quietFor, until no frame
    // whose damage meets watched has come for that long after one that did.
    void Follow(std::chrono::steady_clock::time_point deadline, const Box& watched = {},
                std::chrono::milliseconds quietFor = std::chrono::milliseconds(0));
    const std::vector<DamagedFrame>& Frames() const { return frames_; }

private:
    void ask();
    // Reads what has come within the timeout; false once the connection is lost.
    bool read(std::chrono::milliseconds timeout);

    friend struct DamageClockListeners;
    wl_display* display_ = nullptr;
    wl_output* output_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_screencopy_manager_v1* manager_ = nullptr;
    zwlr_screencopy_frame_v1* frame_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    Box area_;
    Box damage_;
    bool answered_ = false;
    bool failed_ = false;
    std::vector<DamagedFrame> frames_;
};

} // namespace Bench
