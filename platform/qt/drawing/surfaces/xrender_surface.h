#pragma once

#include "drawing/surfaces/backing_store_surface.h"
#include "runtime/error_or.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Drawing {

class XRenderPicture;

// Fills the window on the X server with the render extension and waits for the server
// to have done it. The toolkit's next flush of that area paints over the fills.
//
// When the server has closed the fill connection, the fill is painted again on a new one
// or, where none can be had, through the toolkit from then on, and one line on standard
// error says so.
class XRenderSurface final : public WindowSurface {
public:
    // Fails where the libraries, the server or its render extension fail it.
    static Runtime::ErrorOr<std::unique_ptr<XRenderSurface>> Create(QWidget* window);

    ~XRenderSurface() override;

    void Fill(const QRect& area, Color color) override;

private:
    XRenderSurface(QWidget* window, std::unique_ptr<XRenderPicture> picture);

    QPointer<QWidget> window_;
    std::unique_ptr<XRenderPicture> picture_;
    std::unique_ptr<BackingStoreSurface> fallback_;
};

} // namespace Drawing
