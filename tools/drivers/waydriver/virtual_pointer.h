#pragma once

#include <string>

struct wl_display;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace WayDriver {

// A pointer device for the compositor's seat, which has none on a headless output, for
// as long as this lives. The compositor's cursor commands then move and click it.
class VirtualPointer {
public:
    explicit VirtualPointer(const std::string& socketPath);
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

private:
    wl_display* display_ = nullptr;
    zwlr_virtual_pointer_manager_v1* manager_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
};

} // namespace WayDriver
