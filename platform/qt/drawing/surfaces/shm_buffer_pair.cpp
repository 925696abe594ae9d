/*
 * Shows a Wayland window's fills from two shared-memory buffers that take turns on its surface. A
 * fill waits for the buffer not shown, refreshes its outdated area from the toolkit's image,
 * paints, copies the result back into that image and commits the buffer. The toolkit's image thus
 * stays the reference for both buffers. Each buffer's stale rectangle tells where it lags behind:
 * it grows with fills shown from the other buffer and covers the whole buffer after a paint event
 * in the window.
 */
#include "drawing/surfaces/shm_buffer_pair.h"

#include "drawing/surfaces/backing_store_surface.h"
#include "drawing/surfaces/wayland_client.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace Drawing {
namespace {

// wl_shm's names for the toolkit's window formats.
std::optional<uint32_t> shmFormatOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied:
        return WL_SHM_FORMAT_ARGB8888;
    case QImage::Format_RGB32:
        return WL_SHM_FORMAT_XRGB8888;
    // Another format makes makeBuffers fail before it allocates anything.
    default:
        return std::nullopt;
    }
}

// Nothing is clipped or converted: area must lie inside both images, and both must have four-byte
// pixels, as the formats accepted by shmFormatOf do.
void copyPixels(const QImage& from, QImage& to, const QRect& area)
{
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.scanLine(y) + area.left() * 4, from.constScanLine(y) + area.left() * 4, rowBytes);
}

// The toolkit makes the window's surface anew when the window is shown again.
Runtime::ErrorOr<wl_surface*> surfaceOf(QWidget* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QWindow* handle = window->windowHandle();
    auto* surface = native && handle ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle)) : nullptr;
    // show sends damage in buffer pixels, a request that older surface versions lack; sending it
    // to one would be a protocol error.
    if (!surface || wl_surface_get_version(surface) < WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        return Runtime::Failure {"the window has no surface that takes damage in buffer pixels"};
    return surface;
}

// Runs for each global the registry announces; data is the address of shmOn's local pointer, which
// the first match fills.
void bindShm(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto*& shm = *static_cast<wl_shm**>(data);
    if (!shm && std::strcmp(interface, wl_shm_interface.name) == 0)
        shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

// The listener needs an entry for this event too, as libwayland aborts on a null one.
void ignoreRemovedGlobal(void*, wl_registry*, uint32_t) {}

// The compositor's wl_shm, bound on the given queue: the toolkit does not hand out its own.
Runtime::ErrorOr<wl_shm*> shmOn(wl_display* display, wl_event_queue* queue)
{
    const WaylandClient& client = LoadedWaylandClient();
    // A new proxy inherits its creator's queue. The wrapper lets the registry, and through it
    // wl_shm, the pool and the buffers, use this queue while the display itself stays on the
    // toolkit's.
    auto* ownDisplay = static_cast<wl_display*>(client.wl_proxy_create_wrapper(display));
    client.wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ownDisplay), queue);
    wl_registry* registry = wl_display_get_registry(ownDisplay);
    client.wl_proxy_wrapper_destroy(ownDisplay);
    static const wl_registry_listener listener {&bindShm, &ignoreRemovedGlobal};
    wl_shm* shm = nullptr;
    wl_registry_add_listener(registry, &listener, &shm);
    // Blocks until the compositor has announced its globals; bindShm runs within this call.
    client.wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    if (!shm)
        return Runtime::Failure {"the compositor offers no wl_shm"};
    return shm;
}

} // namespace

Runtime::ErrorOr<std::unique_ptr<ShmBufferPair>> ShmBufferPair::Create(QWidget* window, wl_display* display)
{
    TRY(Load<WaylandClient>());
    // The buffers' release events come to a queue of their own, which a fill reads while the
    // toolkit's event loop waits for the handler that fills.
    wl_event_queue* queue = LoadedWaylandClient().wl_display_create_queue(display);
    const Runtime::ErrorOr<wl_shm*> shm = shmOn(display, queue);
    // No object owns the queue yet, so a failure has to destroy it here.
    if (!shm) {
        LoadedWaylandClient().wl_event_queue_destroy(queue);
        return shm.Fail();
    }
    return std::unique_ptr<ShmBufferPair>(new ShmBufferPair(window, display, queue, *shm));
}

ShmBufferPair::ShmBufferPair(QWidget* window, wl_display* display, wl_event_queue* queue, wl_shm* shm)
    : window_(window), display_(display), queue_(queue), shm_(shm)
{
}

ShmBufferPair::~ShmBufferPair()
{
    if (watchingPaints_)
        qApp->removeEventFilter(this);
    // Buffers and wl_shm are attached to the queue, so they go before it.
    destroyBuffers();
    wl_shm_destroy(shm_);
    LoadedWaylandClient().wl_event_queue_destroy(queue_);
}

// Every step that can fail comes before toolkitImage is written, so after a failure the caller can
// still draw the whole fill itself.
Runtime::ErrorOr<void> ShmBufferPair::Fill(QImage& toolkitImage, const QRect& area, QColor color)
{
    if (!window_ || !window_->windowHandle())
        return Runtime::Failure {"the window has no native window"};
    // Decorations drawn by the toolkit lie around this image, in the buffer the toolkit shows.
    if (!window_->windowHandle()->frameMargins().isNull())
        return Runtime::Failure {"the toolkit draws the window's decorations"};
    wl_surface* surface = TRY(surfaceOf(window_));
    // Before the first fill the images are null, so their size differs and this branch makes the
    // first buffers too.
    if (buffers_[0].image.size() != toolkitImage.size() || buffers_[0].image.format() != toolkitImage.format()) {
        destroyBuffers();
        TRY(makeBuffers(toolkitImage.size(), toolkitImage.format()));
    }
    Buffer* target = TRY(freeBuffer());

    // Must precede the painting: a translucent color blends with what lies beneath, and the whole
    // buffer goes on screen, not just the filled area.
    if (!target->stale.isEmpty())
        copyPixels(toolkitImage, target->image, target->stale);
    target->stale = QRect();
    // At the toolkit's scale, so that the fill's edges fall where its own painting puts them
    // where the scale splits pixels.
    target->image.setDevicePixelRatio(toolkitImage.devicePixelRatio());
    QPainter(&target->image).fillRect(area, color);
    const QRect pixels = BackingStoreSurface::InPixels(area, toolkitImage);
    copyPixels(target->image, toolkitImage, pixels);
    show(surface, *target, pixels);
    return {};
}

// One mapping holds both buffers back to back. For 800 by 600 pixels the stride is 3200 and a
// buffer takes 1,920,000 bytes, so the second starts at that offset in a file of 3,840,000.
Runtime::ErrorOr<void> ShmBufferPair::makeBuffers(QSize size, QImage::Format format)
{
    const std::optional<uint32_t> shmFormat = shmFormatOf(format);
    if (!shmFormat)
        return Runtime::Failure {"wl_shm has no name here for the toolkit's image format " + std::to_string(int(format))};
    const int stride = size.width() * 4;
    const qsizetype bytes = qsizetype(stride) * size.height();
    const int fd = memfd_create("pestrol-fills", MFD_CLOEXEC);
    if (fd < 0)
        return Runtime::Failure {std::string("no memory file for the buffers: ") + std::strerror(errno)};
    void* memory = ftruncate(fd, off_t(bytes * 2)) == 0 ? mmap(nullptr, size_t(bytes * 2), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                        : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return Runtime::Failure {"no shared memory for the buffers"};
    }
    memory_ = static_cast<uchar*>(memory);
    mappedBytes_ = bytes * 2;

    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, int32_t(bytes * 2));
    // The mapping outlives the descriptor, and libwayland sends a duplicate of its own.
    close(fd);
    static const wl_buffer_listener listener {&ShmBufferPair::released};
    for (std::size_t each = 0; each < buffers_.size(); ++each) {
        Buffer& buffer = buffers_[each];
        buffer.buffer = wl_shm_pool_create_buffer(pool, int32_t(bytes * qsizetype(each)), size.width(), size.height(), stride, *shmFormat);
        wl_buffer_add_listener(buffer.buffer, &listener, &buffer);
        buffer.image = QImage(memory_ + bytes * qsizetype(each), size.width(), size.height(), stride, format);
        buffer.busy = false;
        // New memory holds nothing of the window yet, so the first use copies everything.
        buffer.stale = buffer.image.rect();
    }
    // The buffers keep the pool's memory alive at the compositor.
    wl_shm_pool_destroy(pool);
    return {};
}

void ShmBufferPair::destroyBuffers()
{
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer)
            wl_buffer_destroy(buffer.buffer);
        // Drops the image before the memory is unmapped below, since a QImage over given memory
        // does not own it.
        buffer = Buffer {};
    }
    if (memory_)
        munmap(memory_, size_t(mappedBytes_));
    memory_ = nullptr;
    shown_ = nullptr;
}

// The buffer not shown now, once the compositor has let go of it.
Runtime::ErrorOr<ShmBufferPair::Buffer*> ShmBufferPair::freeBuffer()
{
    // With nothing shown yet, the first buffer is taken.
    Buffer* target = shown_ == &buffers_[0] ? &buffers_[1] : &buffers_[0];
    const WaylandClient& client = LoadedWaylandClient();
    // Handles release events already read from the connection, without blocking; only a buffer
    // still busy makes the loop below wait.
    client.wl_display_dispatch_queue_pending(display_, queue_);
    while (target->busy) {
        if (client.wl_display_dispatch_queue(display_, queue_) < 0)
            return Runtime::Failure {"the connection to the compositor is lost"};
    }
    return target;
}

void ShmBufferPair::show(wl_surface* surface, Buffer& buffer, const QRect& damage)
{
    wl_surface_attach(surface, buffer.buffer, 0, 0);
    wl_surface_damage_buffer(surface, damage.x(), damage.y(), damage.width(), damage.height());
    wl_surface_commit(surface);
    LoadedWaylandClient().wl_display_flush(display_);
    // The compositor may read the buffer until it sends the release event, so it must not be
    // painted before then.
    buffer.busy = true;
    shown_ = &buffer;
    // If the first buffer shows fill 1, the second becomes stale there; fill 2 then copies that
    // area into the second before painting, and leaves the first stale where fill 2 went.
    for (Buffer& other : buffers_) {
        if (&other != &buffer)
            other.stale |= damage;
    }
    if (!watchingPaints_) {
        // An application-wide filter sees every event, so it is installed only while there is a
        // paint to watch for.
        qApp->installEventFilter(this);
        watchingPaints_ = true;
    }
}

bool ShmBufferPair::eventFilter(QObject* watched, QEvent* event)
{
    // The toolkit is about to change its image by an extent not tracked here, so both buffers
    // count as wholly outdated. The next show installs the filter again.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_) {
        qApp->removeEventFilter(this);
        watchingPaints_ = false;
        for (Buffer& buffer : buffers_)
            buffer.stale = buffer.image.rect();
    }
    return false;
}

// Called from freeBuffer's dispatching; data is the Buffer that makeBuffers registered.
void ShmBufferPair::released(void* data, wl_buffer*)
{
    static_cast<Buffer*>(data)->busy = false;
}

} // namespace Drawing
