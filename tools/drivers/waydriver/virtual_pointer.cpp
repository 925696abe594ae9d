/*
 * Connects to a Wayland compositor, picks its virtual pointer manager out of the announced globals
 * and creates one pointer device, held until destruction.
 */
#include "virtual_pointer.h"

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstring>
#include <stdexcept>

namespace WayDriver {
namespace {

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        *static_cast<zwlr_virtual_pointer_manager_v1**>(data) = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener {announced, withdrawn};

} // namespace

VirtualPointer::VirtualPointer(const std::string& socketPath) : display_(wl_display_connect(socketPath.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to the compositor at " + socketPath);
    wl_registry* registry = wl_display_get_registry(display_);
    // The listener gets the address of manager_ as its data, which is how announced, a free
    // function, fills in the member.
    wl_registry_add_listener(registry, &registryListener, &manager_);
    // Globals arrive as events: this round trip dispatches them, so afterwards a null manager_
    // means that none was announced.
    wl_display_roundtrip(display_);
    wl_registry_destroy(registry);
    if (!manager_) {
        wl_display_disconnect(display_);
        throw std::runtime_error("the compositor offers no virtual pointer");
    }
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, nullptr);
    // Requests are only buffered until sent; waiting here means the compositor has handled the
    // creation when the constructor returns.
    wl_display_roundtrip(display_);
}

VirtualPointer::~VirtualPointer()
{
    // The proxies belong to the connection, so they go before it.
    zwlr_virtual_pointer_v1_destroy(pointer_);
    zwlr_virtual_pointer_manager_v1_destroy(manager_);
    wl_display_disconnect(display_);
}

} // namespace WayDriver
