#include "drawing/wayland_library.h"

#include <dlfcn.h>

#include <optional>

namespace Drawing {
namespace {

template <typename Symbol>
bool resolve(void* handle, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(dlsym(handle, name));
    return symbol != nullptr;
}

std::optional<WaylandLibrary> open()
{
    // Stays open for the rest of the process, as the toolkit's Wayland plugin keeps it.
    void* client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!client)
        return std::nullopt;
    WaylandLibrary library {};
    if (!resolve(client, "wl_display_flush", library.display_flush))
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
