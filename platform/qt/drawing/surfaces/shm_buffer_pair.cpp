#include "drawing/surfaces/shm_buffer_pair.h"

#include "drawing/surfaces/backing_store_surface.h"
#include "drawing/surfaces/library_functions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>
#include <optional>

namespace Drawing {

// The functions of libwayland-client that the buffers need, looked up in the copy that the
// toolkit's Wayland plugin has loaded. The protocol's request wrappers are inline calls of
// wl_proxy_marshal_flags with the interface tables, so those are looked up as well.
struct WaylandBufferFunctions {
    decltype(&wl_proxy_marshal_flags) marshal_flags;
    decltype(&wl_proxy_add_listener) add_listener;
    decltype(&wl_proxy_get_version) get_version;
    decltype(&wl_proxy_create_wrapper) create_wrapper;
    decltype(&wl_proxy_wrapper_destroy) wrapper_destroy;
    decltype(&wl_proxy_set_queue) set_queue;
    decltype(&wl_display_create_queue) create_queue;
    decltype(&wl_event_queue_destroy) queue_destroy;
    decltype(&wl_display_dispatch_queue) dispatch_queue;
    decltype(&wl_display_dispatch_queue_pending) dispatch_queue_pending;
    decltype(&wl_display_roundtrip_queue) roundtrip_queue;
    decltype(&wl_display_flush) display_flush;
    decltype(&wl_proxy_destroy) destroy;
    const wl_interface* registry_interface;
    const wl_interface* shm_interface;
    const wl_interface* shm_pool_interface;
    const wl_interface* buffer_interface;
};

namespace {

bool lookUpBufferFunctions(LibraryLookup& lookup, WaylandBufferFunctions& client)
{
    void* library = lookup.Open("libwayland-client.so.0");
    return library && lookup.Find(library, "wl_proxy_marshal_flags", client.marshal_flags)
           && lookup.Find(library, "wl_proxy_add_listener", client.add_listener)
           && lookup.Find(library, "wl_proxy_get_version", client.get_version)
           && lookup.Find(library, "wl_proxy_create_wrapper", client.create_wrapper)
           && lookup.Find(library, "wl_proxy_wrapper_destroy", client.wrapper_destroy)
           && lookup.Find(library, "wl_proxy_set_queue", client.set_queue)
           && lookup.Find(library, "wl_display_create_queue", client.create_queue)
           && lookup.Find(library, "wl_event_queue_destroy", client.queue_destroy)
           && lookup.Find(library, "wl_display_dispatch_queue", client.dispatch_queue)
           && lookup.Find(library, "wl_display_dispatch_queue_pending", client.dispatch_queue_pending)
           && lookup.Find(library, "wl_display_roundtrip_queue", client.roundtrip_queue)
           && lookup.Find(library, "wl_display_flush", client.display_flush)
           && lookup.Find(library, "wl_proxy_destroy", client.destroy)
           && lookup.Find(library, "wl_registry_interface", client.registry_interface)
           && lookup.Find(library, "wl_shm_interface", client.shm_interface)
           && lookup.Find(library, "wl_shm_pool_interface", client.shm_pool_interface)
           && lookup.Find(library, "wl_buffer_interface", client.buffer_interface);
}

// wl_shm's names for the toolkit's window formats.
std::optional<uint32_t> shmFormatOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied:
        return WL_SHM_FORMAT_ARGB8888;
    case QImage::Format_RGB32:
        return WL_SHM_FORMAT_XRGB8888;
    default:
        return std::nullopt;
    }
}

void copyPixels(const QImage& from, QImage& to, const QRect& area)
{
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.scanLine(y) + area.left() * 4, from.constScanLine(y) + area.left() * 4, rowBytes);
}

// The toolkit makes the window's surface anew when the window is shown again.
wl_proxy* surfaceOf(QWidget* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QWindow* handle = window->windowHandle();
    return native && handle ? static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", handle)) : nullptr;
}

struct ShmBinding {
    const WaylandBufferFunctions& client;
    wl_proxy* shm = nullptr;
};

void bindShm(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* binding = static_cast<ShmBinding*>(data);
    const WaylandBufferFunctions& client = binding->client;
    if (binding->shm || std::strcmp(interface, client.shm_interface->name) != 0)
        return;
    auto* proxy = reinterpret_cast<wl_proxy*>(registry);
    binding->shm = client.marshal_flags(proxy, WL_REGISTRY_BIND, client.shm_interface, 1, 0, name, client.shm_interface->name, 1u,
                                        nullptr);
}

void ignoreRemovedGlobal(void*, wl_registry*, uint32_t) {}

// The compositor's wl_shm, bound on the given queue: the toolkit does not hand out its own.
wl_proxy* shmOn(const WaylandBufferFunctions& client, wl_display* display, wl_event_queue* queue)
{
    auto* ownDisplay = static_cast<wl_proxy*>(client.create_wrapper(display));
    client.set_queue(ownDisplay, queue);
    wl_proxy* registry =
        client.marshal_flags(ownDisplay, WL_DISPLAY_GET_REGISTRY, client.registry_interface, client.get_version(ownDisplay), 0, nullptr);
    client.wrapper_destroy(ownDisplay);
    static const wl_registry_listener listener {&bindShm, &ignoreRemovedGlobal};
    ShmBinding binding {client};
    client.add_listener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)), &binding);
    client.roundtrip_queue(display, queue);
    client.destroy(registry);
    return binding.shm;
}

} // namespace

std::unique_ptr<ShmBufferPair> ShmBufferPair::Create(QWidget* window, wl_display* display, std::string& whyNot)
{
    const WaylandBufferFunctions* client = LoadLibraryFunctions<WaylandBufferFunctions, lookUpBufferFunctions>(whyNot);
    if (!client)
        return nullptr;
    // The buffers' release events come to a queue of their own, which a fill reads while the
    // toolkit's event loop waits for the handler that fills.
    wl_event_queue* queue = client->create_queue(display);
    wl_proxy* shm = shmOn(*client, display, queue);
    if (!shm) {
        whyNot = "the compositor offers no wl_shm";
        client->queue_destroy(queue);
        return nullptr;
    }
    return std::unique_ptr<ShmBufferPair>(new ShmBufferPair(window, *client, display, queue, shm));
}

ShmBufferPair::ShmBufferPair(QWidget* window, const WaylandBufferFunctions& client, wl_display* display, wl_event_queue* queue,
                             wl_proxy* shm)
    : window_(window), client_(client), display_(display), queue_(queue), shm_(shm)
{
}

ShmBufferPair::~ShmBufferPair()
{
    if (watchingPaints_)
        qApp->removeEventFilter(this);
    destroyBuffers();
    client_.destroy(shm_);
    client_.queue_destroy(queue_);
}

bool ShmBufferPair::Fill(QImage& toolkitImage, const QRect& area, QColor color)
{
    // Decorations drawn by the toolkit lie around this image, in the buffer the toolkit shows.
    if (!window_ || !window_->windowHandle() || !window_->windowHandle()->frameMargins().isNull())
        return false;
    wl_proxy* surface = surfaceOf(window_);
    if (!surface || client_.get_version(surface) < WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        return false;
    if (buffers_[0].image.size() != toolkitImage.size() || buffers_[0].image.format() != toolkitImage.format()) {
        destroyBuffers();
        if (!makeBuffers(toolkitImage.size(), toolkitImage.format()))
            return false;
    }
    Buffer* target = freeBuffer();
    if (!target)
        return false;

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
    return true;
}

bool ShmBufferPair::makeBuffers(QSize size, QImage::Format format)
{
    const std::optional<uint32_t> shmFormat = shmFormatOf(format);
    if (!shmFormat)
        return false;
    const int stride = size.width() * 4;
    const qsizetype bytes = qsizetype(stride) * size.height();
    const int fd = memfd_create("pestrol-fills", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    void* memory = ftruncate(fd, off_t(bytes * 2)) == 0 ? mmap(nullptr, size_t(bytes * 2), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                        : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    memory_ = static_cast<uchar*>(memory);
    mappedBytes_ = bytes * 2;

    auto* pool = client_.marshal_flags(shm_, WL_SHM_CREATE_POOL, client_.shm_pool_interface, client_.get_version(shm_), 0, nullptr,
                                       fd, int32_t(bytes * 2));
    close(fd);
    static const wl_buffer_listener listener {&ShmBufferPair::released};
    for (std::size_t each = 0; each < buffers_.size(); ++each) {
        Buffer& buffer = buffers_[each];
        buffer.buffer = reinterpret_cast<wl_buffer*>(client_.marshal_flags(pool, WL_SHM_POOL_CREATE_BUFFER, client_.buffer_interface,
                                                                            client_.get_version(pool), 0, nullptr,
                                                                            int32_t(bytes * qsizetype(each)), size.width(),
                                                                            size.height(), stride, *shmFormat));
        client_.add_listener(reinterpret_cast<wl_proxy*>(buffer.buffer), reinterpret_cast<void (**)(void)>(const_cast<wl_buffer_listener*>(&listener)),
                             &buffer);
        buffer.image = QImage(memory_ + bytes * qsizetype(each), size.width(), size.height(), stride, format);
        buffer.busy = false;
        buffer.stale = buffer.image.rect();
    }
    client_.marshal_flags(pool, WL_SHM_POOL_DESTROY, nullptr, client_.get_version(pool), WL_MARSHAL_FLAG_DESTROY);
    return true;
}

void ShmBufferPair::destroyBuffers()
{
    for (Buffer& buffer : buffers_) {
        if (buffer.buffer) {
            auto* proxy = reinterpret_cast<wl_proxy*>(buffer.buffer);
            client_.marshal_flags(proxy, WL_BUFFER_DESTROY, nullptr, client_.get_version(proxy), WL_MARSHAL_FLAG_DESTROY);
        }
        buffer = Buffer {};
    }
    if (memory_)
        munmap(memory_, size_t(mappedBytes_));
    memory_ = nullptr;
    shown_ = nullptr;
}

// The buffer not shown now, once the compositor has let go of it; null where the
// connection is lost.
ShmBufferPair::Buffer* ShmBufferPair::freeBuffer()
{
    Buffer* target = shown_ == &buffers_[0] ? &buffers_[1] : &buffers_[0];
    client_.dispatch_queue_pending(display_, queue_);
    while (target->busy) {
        if (client_.dispatch_queue(display_, queue_) < 0)
            return nullptr;
    }
    return target;
}

void ShmBufferPair::show(wl_proxy* surface, Buffer& buffer, const QRect& damage)
{
    const uint32_t version = client_.get_version(surface);
    client_.marshal_flags(surface, WL_SURFACE_ATTACH, nullptr, version, 0, buffer.buffer, 0, 0);
    client_.marshal_flags(surface, WL_SURFACE_DAMAGE_BUFFER, nullptr, version, 0, damage.x(), damage.y(), damage.width(),
                          damage.height());
    client_.marshal_flags(surface, WL_SURFACE_COMMIT, nullptr, version, 0);
    client_.display_flush(display_);
    buffer.busy = true;
    shown_ = &buffer;
    for (Buffer& other : buffers_) {
        if (&other != &buffer)
            other.stale |= damage;
    }
    if (!watchingPaints_) {
        qApp->installEventFilter(this);
        watchingPaints_ = true;
    }
}

bool ShmBufferPair::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_) {
        qApp->removeEventFilter(this);
        watchingPaints_ = false;
        for (Buffer& buffer : buffers_)
            buffer.stale = buffer.image.rect();
    }
    return false;
}

void ShmBufferPair::released(void* data, wl_buffer*)
{
    static_cast<Buffer*>(data)->busy = false;
}

} // namespace Drawing
