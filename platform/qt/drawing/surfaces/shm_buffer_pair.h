#pragma once

#include "drawing/surfaces/own_buffers.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_shm;
struct wl_surface;

namespace Drawing {

// Two shm buffers of the window's size, which fills are blended into and shown from in
// turn, as a bare Wayland client would. A fill copies into the buffer it takes only what
// changed since that buffer was last shown, and then its own rectangle into the toolkit's
// image of the window, which so stays what the compositor shows: the toolkit's next paint
// of the window starts from it.
class ShmBufferPair final : public QObject, public OwnBuffers {
public:
    // Fails where libwayland-client lacks a function or the compositor offers no shm.
    static Runtime::ErrorOr<std::unique_ptr<ShmBufferPair>> Create(QWidget* window, wl_display* display);
    ~ShmBufferPair() override;

    // Fails where the toolkit's image is not one these buffers can stand for (decorations
    // drawn around the window, a pixel format shm has no name for here) or the window has
    // no surface that takes damage in its buffer's pixels.
    Runtime::ErrorOr<void> Fill(QImage& toolkitImage, const QRect& area, QColor color) override;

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

    ShmBufferPair(QWidget* window, wl_display* display, wl_event_queue* queue, wl_shm* shm);

    Runtime::ErrorOr<void> makeBuffers(QSize size, QImage::Format format);
    void destroyBuffers();
    Runtime::ErrorOr<Buffer*> freeBuffer();
    void show(wl_surface* surface, Buffer& buffer, const QRect& damage);

    static void released(void* data, wl_buffer*);

    QPointer<QWidget> window_;
    wl_display* display_;
    wl_event_queue* queue_;
    wl_shm* shm_;
    std::array<Buffer, 2> buffers_;
    uchar* memory_ = nullptr;
    qsizetype mappedBytes_ = 0;
    Buffer* shown_ = nullptr;
    bool watchingPaints_ = false;
};

} // namespace Drawing
