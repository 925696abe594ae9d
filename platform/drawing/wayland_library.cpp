#include "drawing/wayland_library.h"

#include "drawing/library_symbol.h"

#include <dlfcn.h>

#include <optional>

namespace Drawing {
namespace {

std::optional<WaylandLibrary> open()
{
    // Stays open for the rest of the process, as the toolkit's Wayland plugin keeps it.
    void* client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!client)
        return std::nullopt;
    WaylandLibrary library {};
    if (!ResolveSymbol(client, "wl_display_flush", library.display_flush))
        return std::nullopt;
    return library;
}

} // namespace

const WaylandLibrary* WaylandLibrary::Load()
{
    static const std::optional<WaylandLibrary> library = open();
    return library ? &*library : nullptr;
}

} // namespace Drawing
