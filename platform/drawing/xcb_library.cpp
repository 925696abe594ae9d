/*
 * Opens libxcb and libxcb-render at run time and gathers what is needed from them into one table
 * of pointers. The first call of Load does this through open and keeps the outcome, table or
 * reason, in a static that later calls answer from. The table is given out only when every symbol
 * was found, so callers need not test single pointers.
 */
#include "drawing/xcb_library.h"

#include "drawing/library_symbol.h"

#include <optional>
#include <string>

namespace Drawing {
namespace {

// Either library is set, or whyNot says what failed first.
struct Loaded {
    std::optional<XcbLibrary> library;
    std::string whyNot;
};

Loaded open()
{
    Loaded loaded;
    // Both stay open for the rest of the process, as the toolkit's X11 plugin keeps libxcb.
    void* xcb = OpenLibrary("libxcb.so.1", loaded.whyNot);
    // Skipped when libxcb did not open, so that whyNot keeps the first failure.
    void* render = xcb ? OpenLibrary("libxcb-render.so.0", loaded.whyNot) : nullptr;
    if (!render)
        return loaded;
    // The symbol is auto& because each member has its own pointer type, which ResolveSymbol casts
    // the address to.
    auto resolve = [&loaded](void* library, const char* name, auto& symbol) { return ResolveSymbol(library, name, symbol, loaded.whyNot); };
    XcbLibrary library {};
    // The && chain stops at the first symbol that is missing, so whyNot names that one.
    // xcb_render_id is a data object, not a function; dlsym gives its address in the same way.
    const bool complete = resolve(xcb, "xcb_connect", library.connect)
        && resolve(xcb, "xcb_connection_has_error", library.connection_has_error)
        && resolve(xcb, "xcb_disconnect", library.disconnect)
        && resolve(xcb, "xcb_flush", library.flush)
        && resolve(xcb, "xcb_generate_id", library.generate_id)
        && resolve(xcb, "xcb_get_extension_data", library.get_extension_data)
        && resolve(xcb, "xcb_get_window_attributes", library.get_window_attributes)
        && resolve(xcb, "xcb_get_window_attributes_reply", library.get_window_attributes_reply)
        && resolve(xcb, "xcb_get_input_focus", library.get_input_focus)
        && resolve(xcb, "xcb_get_input_focus_reply", library.get_input_focus_reply)
        && resolve(render, "xcb_render_id", library.render_id)
        && resolve(render, "xcb_render_query_pict_formats", library.render_query_pict_formats)
        && resolve(render, "xcb_render_query_pict_formats_reply", library.render_query_pict_formats_reply)
        && resolve(render, "xcb_render_query_pict_formats_screens_iterator", library.render_query_pict_formats_screens_iterator)
        && resolve(render, "xcb_render_pictscreen_next", library.render_pictscreen_next)
        && resolve(render, "xcb_render_pictscreen_depths_iterator", library.render_pictscreen_depths_iterator)
        && resolve(render, "xcb_render_pictdepth_next", library.render_pictdepth_next)
        && resolve(render, "xcb_render_pictdepth_visuals_iterator", library.render_pictdepth_visuals_iterator)
        && resolve(render, "xcb_render_pictvisual_next", library.render_pictvisual_next)
        && resolve(render, "xcb_render_create_picture", library.render_create_picture)
        && resolve(render, "xcb_render_free_picture", library.render_free_picture)
        && resolve(render, "xcb_render_fill_rectangles", library.render_fill_rectangles);
    // A partly filled table is dropped here, and Load takes the empty optional as failure.
    if (complete)
        loaded.library = library;
    return loaded;
}

} // namespace

const XcbLibrary* XcbLibrary::Load(std::string& whyNot)
{
    // Initialised once, even when threads call at the same time. A failure is kept too: later
    // calls do not try the libraries again.
    static const Loaded loaded = open();
    if (!loaded.library)
        whyNot = loaded.whyNot;
    // Points into the static, so the caller must not free it and may keep it while the program
    // runs.
    return loaded.library ? &*loaded.library : nullptr;
}

} // namespace Drawing
