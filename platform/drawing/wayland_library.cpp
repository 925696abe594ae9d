#include "drawing/wayland_library.h"

#include "drawing/library_symbol.h"

#include <optional>

namespace Drawing {
namespace {

struct Loaded {
    std::optional<WaylandLibrary> library;
    std::string whyNot;
};

Loaded open()
{
    Loaded loaded;
    // Stays open for the rest of the process, as the toolkit's Wayland plugin keeps it.
    void* client = OpenLibrary("libwayland-client.so.0", loaded.whyNot);
    WaylandLibrary library {};
    if (client && ResolveSymbol(client, "wl_display_flush", library.display_flush, loaded.whyNot))
        loaded.library = library;
    return loaded;
}

} // namespace

const WaylandLibrary* WaylandLibrary::Load(std::string& whyNot)
{
    static const Loaded loaded = open();
    if (!loaded.library)
        whyNot = loaded.whyNot;
    return loaded.library ? &*loaded.library : nullptr;
}

} // namespace Drawing
