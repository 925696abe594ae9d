// The floor of a draw run on Wayland: a plain Wayland client with no toolkit, only
// libwayland-client and xdg-shell. Its window has Pestrol's title and client size; a
// click where "kresli2" lies does exactly a run: one opaque fill, then 256 translucent
// ones at the run's alphas, each followed by a plain 20 ms sleep on the monotonic clock,
// with the timer slack Kernel::Sleep sleeps with. A fill blends only its rectangle into a
// free one of two shm buffers, damages only that rectangle, commits and flushes, with no
// round trip. Colours are premultiplied and blended with the toolkit's rounding, so that
// the pixels come out as Pestrol's.
//
// Usage: raw_wayland_run [--buffer-scale SCALE] [RUNS]. Its buffers hold SCALE pixels for
// each of the window's in either direction (1 unless given), as a toolkit's do at that
// scale: a whole scale is the surface's buffer scale, any other goes through a viewport.
// Given a number of runs, it does them half a second after its window is first configured,
// with no click, prints the mean time of one fill in each, in milliseconds, and ends.

#include "form1_boxes.h"
#include "plain_pause.h"
#include "viewporter-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int WindowWidth = Form1Boxes::Client.width;
constexpr int WindowHeight = Form1Boxes::Client.height;
double bufferScale = 1;
int bufferWidth = WindowWidth;
int bufferHeight = WindowHeight;
// The toolkit's window colour, which Pestrol's picture box shows.
const uint32_t background = 0xffefefef;

using Area = Form1Boxes::Box;
const Area& kresli2 = Form1Boxes::Button2;
const Area& firstRectangle = Form1Boxes::First;
const Area& secondRectangle = Form1Boxes::Second;

bool contains(const Area& area, double px, double py)
{
    return px >= area.x && px < area.Right() && py >= area.y && py < area.Bottom();
}

// An area of the window in the buffers' pixels.
Area inBuffer(const Area& area)
{
    const auto scaled = [](int length) { return static_cast<int>(std::lround(length * bufferScale)); };
    return {scaled(area.x), scaled(area.y), scaled(area.x + area.width) - scaled(area.x), scaled(area.y + area.height) - scaled(area.y)};
}

struct Buffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;
    bool busy = false;
    // What the other buffer was last given and this one lacks.
    Area stale {0, 0, 0, 0};
};

wl_display* display;
wl_compositor* compositor;
wl_shm* shm;
xdg_wm_base* wmBase;
wl_seat* seat;
wp_viewporter* viewporter;
wl_surface* surface;
Buffer buffers[2];
int shownBuffer = -1;
bool configured = false;
bool closed = false;
bool clicked = false;
double pointerX = -1;
double pointerY = -1;

// x * a / 255 as the toolkit rounds it.
uint32_t multiply(uint32_t x, uint32_t a)
{
    const uint32_t t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// A source-over fill of a colour with alpha over opaque pixels.
void blend(Buffer& target, const Area& area, int alpha, int red, int green, int blue)
{
    const uint32_t a = static_cast<uint32_t>(alpha);
    const uint32_t r = multiply(static_cast<uint32_t>(red), a);
    const uint32_t g = multiply(static_cast<uint32_t>(green), a);
    const uint32_t b = multiply(static_cast<uint32_t>(blue), a);
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* line = target.pixels + y * bufferWidth;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const uint32_t under = line[x];
            line[x] = 0xff000000 | (r + multiply((under >> 16) & 0xff, 255 - a)) << 16
                | (g + multiply((under >> 8) & 0xff, 255 - a)) << 8 | (b + multiply(under & 0xff, 255 - a));
        }
    }
}

void copyArea(const Buffer& from, Buffer& to, const Area& area)
{
    for (int y = area.y; y < area.y + area.height; ++y)
        std::memcpy(to.pixels + y * bufferWidth + area.x, from.pixels + y * bufferWidth + area.x, std::size_t(area.width) * 4);
}

Area unite(const Area& one, const Area& other)
{
    if (one.width == 0)
        return other;
    const int left = std::min(one.x, other.x);
    const int top = std::min(one.y, other.y);
    const int right = std::max(one.x + one.width, other.x + other.width);
    const int bottom = std::max(one.y + one.height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

// Reads what the compositor has sent, without waiting for it.
void readPendingEvents()
{
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    wl_display_flush(display);
    pollfd socket {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&socket, 1, 0) > 0)
        wl_display_read_events(display);
    else
        wl_display_cancel_read(display);
    wl_display_dispatch_pending(display);
}

// The buffer not shown now, once the compositor has let go of it, brought up to date.
Buffer& backBuffer()
{
    const int back = shownBuffer == 0 ? 1 : 0;
    readPendingEvents();
    while (buffers[back].busy) {
        if (wl_display_dispatch(display) < 0) {
            std::fprintf(stderr, "raw_wayland_run: lost the compositor\n");
            std::exit(1);
        }
    }
    Buffer& target = buffers[back];
    if (target.stale.width > 0 && shownBuffer >= 0)
        copyArea(buffers[shownBuffer], target, target.stale);
    target.stale = {0, 0, 0, 0};
    return target;
}

void show(Buffer& shown, const Area& damage)
{
    wl_surface_attach(surface, shown.buffer, 0, 0);
    wl_surface_damage_buffer(surface, damage.x, damage.y, damage.width, damage.height);
    wl_surface_commit(surface);
    wl_display_flush(display);
    shown.busy = true;
    shownBuffer = static_cast<int>(&shown - buffers);
    Buffer& other = buffers[shownBuffer == 0 ? 1 : 0];
    other.stale = unite(other.stale, damage);
}

void fill(const Area& area, int alpha, int red, int green, int blue)
{
    Buffer& target = backBuffer();
    const Area pixels = inBuffer(area);
    blend(target, pixels, alpha, red, green, blue);
    show(target, pixels);
}

double run()
{
    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    auto timedFill = [&](const Area& area, int alpha, int red, int green, int blue) {
        const auto start = Clock::now();
        fill(area, alpha, red, green, blue);
        filling += Clock::now() - start;
    };
    timedFill(firstRectangle, 255, 255, 0, 0);
    for (int alpha = 255; alpha >= 0; --alpha) {
        timedFill(secondRectangle, alpha, 70, 180, 0);
        Pause20ms();
    }
    return std::chrono::duration<double, std::milli>(filling).count() / 257;
}

void makeBuffers()
{
    const int stride = bufferWidth * 4;
    const std::size_t size = std::size_t(stride) * std::size_t(bufferHeight);
    const int fd = memfd_create("raw_wayland_run", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size * 2)) != 0) {
        std::fprintf(stderr, "raw_wayland_run: cannot make the shared buffers\n");
        std::exit(1);
    }
    void* memory = mmap(nullptr, size * 2, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        std::fprintf(stderr, "raw_wayland_run: cannot map the shared buffers\n");
        std::exit(1);
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size * 2));
    static const wl_buffer_listener released {[](void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }};
    for (int each = 0; each < 2; ++each) {
        Buffer& buffer = buffers[each];
        buffer.buffer = wl_shm_pool_create_buffer(pool, static_cast<int32_t>(size) * each, bufferWidth, bufferHeight, stride,
                                                  WL_SHM_FORMAT_XRGB8888);
        buffer.pixels = reinterpret_cast<uint32_t*>(static_cast<char*>(memory) + size * std::size_t(each));
        std::fill(buffer.pixels, buffer.pixels + bufferWidth * bufferHeight, background);
        wl_buffer_add_listener(buffer.buffer, &released, &buffer);
    }
    wl_shm_pool_destroy(pool);
    close(fd);
}

// Newer libwayland versions add events to the listener structs; those the bound versions
// do not send stay null.
wl_pointer_listener makePointerListener()
{
    wl_pointer_listener listener {};
    listener.enter = [](void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
        pointerX = wl_fixed_to_double(x);
        pointerY = wl_fixed_to_double(y);
    };
    listener.leave = [](void*, wl_pointer*, uint32_t, wl_surface*) { pointerX = pointerY = -1; };
    listener.motion = [](void*, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
        pointerX = wl_fixed_to_double(x);
        pointerY = wl_fixed_to_double(y);
    };
    listener.button = [](void*, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
        if (button == BTN_LEFT && state == WL_POINTER_BUTTON_STATE_RELEASED && contains(kresli2, pointerX, pointerY))
            clicked = true;
    };
    listener.axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {};
    listener.frame = [](void*, wl_pointer*) {};
    listener.axis_source = [](void*, wl_pointer*, uint32_t) {};
    listener.axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {};
    listener.axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {};
    return listener;
}
const wl_pointer_listener pointerListener = makePointerListener();

const wl_seat_listener seatListener {
    [](void*, wl_seat* seat, uint32_t capabilities) {
        static wl_pointer* pointer;
        if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer) {
            pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(pointer, &pointerListener, nullptr);
        }
    },
    [](void*, wl_seat*, const char*) {},
};

const xdg_wm_base_listener wmBaseListener {[](void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }};

const wl_registry_listener registryListener {
    [](void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
            wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        else if (std::strcmp(interface, wl_seat_interface.name) == 0)
            seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 5));
        else if (std::strcmp(interface, wp_viewporter_interface.name) == 0)
            viewporter = static_cast<wp_viewporter*>(wl_registry_bind(registry, name, &wp_viewporter_interface, 1));
    },
    [](void*, wl_registry*, uint32_t) {},
};

const xdg_surface_listener surfaceListener {[](void*, xdg_surface* shellSurface, uint32_t serial) {
    xdg_surface_ack_configure(shellSurface, serial);
    if (!configured) {
        configured = true;
        show(buffers[0], {0, 0, bufferWidth, bufferHeight});
        buffers[1].stale = {0, 0, 0, 0};
    } else {
        wl_surface_commit(surface);
    }
}};

xdg_toplevel_listener makeToplevelListener()
{
    xdg_toplevel_listener listener {};
    // The window keeps its size whatever the compositor suggests, as Pestrol's does.
    listener.configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {};
    listener.close = [](void*, xdg_toplevel*) { closed = true; };
    return listener;
}
const xdg_toplevel_listener toplevelListener = makeToplevelListener();

} // namespace

int main(int argc, char** argv)
{
    int argument = 1;
    if (argc > argument + 1 && std::strcmp(argv[argument], "--buffer-scale") == 0) {
        bufferScale = std::atof(argv[argument + 1]);
        argument += 2;
    }
    if (bufferScale <= 0) {
        std::fprintf(stderr, "raw_wayland_run: the buffer scale must be above 0\n");
        return 2;
    }
    const Area whole = inBuffer({0, 0, WindowWidth, WindowHeight});
    bufferWidth = whole.width;
    bufferHeight = whole.height;
    const bool wholeScale = bufferScale == std::floor(bufferScale);
    const int timedRuns = argc > argument ? std::atoi(argv[argument]) : 0;
    display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "raw_wayland_run: cannot connect to the compositor\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!compositor || !shm || !wmBase || !seat || (!wholeScale && !viewporter)) {
        std::fprintf(stderr, "raw_wayland_run: the compositor lacks a compositor, shm, xdg-shell, a seat or the viewporter\n");
        return 1;
    }
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    xdg_wm_base_add_listener(wmBase, &wmBaseListener, nullptr);
    wl_seat_add_listener(seat, &seatListener, nullptr);
    makeBuffers();

    surface = wl_compositor_create_surface(compositor);
    if (wholeScale)
        wl_surface_set_buffer_scale(surface, static_cast<int32_t>(bufferScale));
    else
        wp_viewport_set_destination(wp_viewporter_get_viewport(viewporter, surface), WindowWidth, WindowHeight);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(wmBase, surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, nullptr);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, nullptr);
    xdg_toplevel_set_title(toplevel, "Form1");
    xdg_toplevel_set_app_id(toplevel, "raw_wayland_run");
    xdg_toplevel_set_min_size(toplevel, WindowWidth, WindowHeight);
    xdg_toplevel_set_max_size(toplevel, WindowWidth, WindowHeight);
    wl_surface_commit(surface);

    while (!configured && wl_display_dispatch(display) >= 0) {
    }
    if (timedRuns > 0) {
        usleep(500'000);
        for (int done = 0; done < timedRuns; ++done) {
            std::printf("%.4f\n", run());
            std::fflush(stdout);
        }
        wl_display_disconnect(display);
        return 0;
    }
    while (!closed && wl_display_dispatch(display) >= 0) {
        if (clicked) {
            clicked = false;
            run();
        }
    }
    const bool lost = !closed;
    wl_display_disconnect(display);
    return lost ? 1 : 0;
}
