#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_proxy;

namespace Drawing {

struct WaylandBufferFunctions;

// Two shm buffers of the window's size, which fills are blended into and shown from in
// turn, as a bare Wayland client would. A fill copies into the buffer it takes only what
// changed since that buffer was last shown, and then its own rectangle into the toolkit's
// image of the window, which so stays what the compositor shows: the toolkit's next paint
// of the window starts from it.
class ShmBufferPair final : public QObject {
public:
    // Null where the toolkit gives no shm, or libwayland-client lacks a function, and whyNot
    // says which.
    static std::unique_ptr<ShmBufferPair> Create(QWidget* window, wl_display* display, std::string& whyNot);
    ~ShmBufferPair() override;

    // Blends color over area, in the window's logical pixels, in the toolkit's image and on screen. False, with nothing
    // done, where that image is not one these buffers can stand for (decorations drawn
    // around the window, a pixel format shm has no name for here) or the window has no
    // surface that takes damage in its buffer's pixels.
    bool Fill(QImage& toolkitImage, const QRect& area, QColor color);

    // The toolkit repaints from its own image, after which the compositor shows a buffer
    // of the toolkit's again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Buffer {
        wl_buffer* buffer = nullptr;
        QImage image;
        bool busy = false;
        // What this buffer lacks of the toolkit's image.
        QRect stale;
    };

    ShmBufferPair(QWidget* window, const WaylandBufferFunctions& client, wl_display* display, wl_event_queue* queue,
                  wl_proxy* shm);

    bool makeBuffers(QSize size, QImage::Format format);
    void destroyBuffers();
    Buffer* freeBuffer();
    void show(wl_proxy* surface, Buffer& buffer, const QRect& damage);

    static void released(void* data, wl_buffer*);

    QPointer<QWidget> window_;
    const WaylandBufferFunctions& client_;
    wl_display* display_;
    wl_event_queue* queue_;
    wl_proxy* shm_;
    std::array<Buffer, 2> buffers_;
    uchar* memory_ = nullptr;
    qsizetype mappedBytes_ = 0;
    Buffer* shown_ = nullptr;
    bool watchingPaints_ = false;
};

} // namespace Drawing
