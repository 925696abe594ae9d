#include "drawing/xcb_library.h"

#include "drawing/library_symbol.h"

#include <dlfcn.h>

#include <optional>

namespace Drawing {
namespace {

std::optional<XcbLibrary> open()
{
    // Both stay open for the rest of the process, as the toolkit's X11 plugin keeps libxcb.
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    void* render = xcb ? dlopen("libxcb-render.so.0", RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!render)
        return std::nullopt;
    XcbLibrary library {};
    const bool complete = ResolveSymbol(xcb, "xcb_connect", library.connect)
        && ResolveSymbol(xcb, "xcb_connection_has_error", library.connection_has_error)
        && ResolveSymbol(xcb, "xcb_disconnect", library.disconnect)
        && ResolveSymbol(xcb, "xcb_flush", library.flush)
        && ResolveSymbol(xcb, "xcb_generate_id", library.generate_id)
        && ResolveSymbol(xcb, "xcb_get_extension_data", library.get_extension_data)
        && ResolveSymbol(xcb, "xcb_get_window_attributes", library.get_window_attributes)
        && ResolveSymbol(xcb, "xcb_get_window_attributes_reply", library.get_window_attributes_reply)
        && ResolveSymbol(xcb, "xcb_get_input_focus", library.get_input_focus)
        && ResolveSymbol(xcb, "xcb_get_input_focus_reply", library.get_input_focus_reply)
        && ResolveSymbol(render, "xcb_render_id", library.render_id)
        && ResolveSymbol(render, "xcb_render_query_pict_formats", library.render_query_pict_formats)
        && ResolveSymbol(render, "xcb_render_query_pict_formats_reply", library.render_query_pict_formats_reply)
        && ResolveSymbol(render, "xcb_render_query_pict_formats_screens_iterator", library.render_query_pict_formats_screens_iterator)
        && ResolveSymbol(render, "xcb_render_pictscreen_next", library.render_pictscreen_next)
        && ResolveSymbol(render, "xcb_render_pictscreen_depths_iterator", library.render_pictscreen_depths_iterator)
        && ResolveSymbol(render, "xcb_render_pictdepth_next", library.render_pictdepth_next)
        && ResolveSymbol(render, "xcb_render_pictdepth_visuals_iterator", library.render_pictdepth_visuals_iterator)
        && ResolveSymbol(render, "xcb_render_pictvisual_next", library.render_pictvisual_next)
        && ResolveSymbol(render, "xcb_render_create_picture", library.render_create_picture)
        && ResolveSymbol(render, "xcb_render_free_picture", library.render_free_picture)
        && ResolveSymbol(render, "xcb_render_fill_rectangles", library.render_fill_rectangles);
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace

const XcbLibrary* XcbLibrary::Load()
{
    static const std::optional<XcbLibrary> library = open();
    return library ? &*library : nullptr;
}

} // namespace Drawing
