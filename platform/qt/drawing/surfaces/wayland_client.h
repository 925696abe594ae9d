#pragma once

#include "drawing/surfaces/library_lookup.h"

#include <wayland-client-core.h>

// What the Wayland fills use of libwayland-client: the copy that the toolkit's Wayland
// plugin has loaded, so that runs on other platforms do not load it at start-up.
#define PESTROL_WAYLAND_CLIENT_SYMBOLS(FUNCTION, DATA)                                        \
    FUNCTION(wl_display_create_queue)                                                           \
    FUNCTION(wl_display_dispatch_queue)                                                         \
    FUNCTION(wl_display_dispatch_queue_pending)                                                 \
    FUNCTION(wl_display_flush)                                                                  \
    FUNCTION(wl_display_roundtrip_queue)                                                        \
    FUNCTION(wl_event_queue_destroy)                                                            \
    FUNCTION(wl_proxy_add_listener)                                                             \
    FUNCTION(wl_proxy_create_wrapper)                                                           \
    FUNCTION(wl_proxy_destroy)                                                                  \
    FUNCTION(wl_proxy_get_user_data)                                                            \
    FUNCTION(wl_proxy_get_version)                                                              \
    FUNCTION(wl_proxy_marshal_flags)                                                            \
    FUNCTION(wl_proxy_set_queue)                                                                \
    FUNCTION(wl_proxy_set_user_data)                                                            \
    FUNCTION(wl_proxy_wrapper_destroy)                                                          \
    DATA(wl_buffer_interface, const wl_interface)                                               \
    DATA(wl_registry_interface, const wl_interface)                                             \
    DATA(wl_shm_interface, const wl_interface)                                                  \
    DATA(wl_shm_pool_interface, const wl_interface)

namespace Drawing {

PESTROL_LIBRARY(WaylandClient, "libwayland-client.so.0", PESTROL_WAYLAND_CLIENT_SYMBOLS)

// The library as looked up, for code that runs only once Load<WaylandClient>() succeeded.
inline const WaylandClient& LoadedWaylandClient()
{
    return **Load<WaylandClient>();
}

} // namespace Drawing

// The protocol's requests are inline wrappers of the entry points below, over the
// interface tables below: they call the looked-up ones, so that the code calls each request
// by name (wl_shm_create_pool, wl_surface_attach, ...) and the compiler checks its
// arguments. A request whose table is not here fails the link.
#define wl_proxy_add_listener Drawing::LoadedWaylandClient().wl_proxy_add_listener
#define wl_proxy_destroy Drawing::LoadedWaylandClient().wl_proxy_destroy
#define wl_proxy_get_user_data Drawing::LoadedWaylandClient().wl_proxy_get_user_data
#define wl_proxy_get_version Drawing::LoadedWaylandClient().wl_proxy_get_version
#define wl_proxy_marshal_flags Drawing::LoadedWaylandClient().wl_proxy_marshal_flags
#define wl_proxy_set_user_data Drawing::LoadedWaylandClient().wl_proxy_set_user_data
#define WL_BUFFER_INTERFACE
#define wl_buffer_interface (*Drawing::LoadedWaylandClient().wl_buffer_interface)
#define WL_REGISTRY_INTERFACE
#define wl_registry_interface (*Drawing::LoadedWaylandClient().wl_registry_interface)
#define WL_SHM_INTERFACE
#define wl_shm_interface (*Drawing::LoadedWaylandClient().wl_shm_interface)
#define WL_SHM_POOL_INTERFACE
#define wl_shm_pool_interface (*Drawing::LoadedWaylandClient().wl_shm_pool_interface)

#include <wayland-client-protocol.h>
