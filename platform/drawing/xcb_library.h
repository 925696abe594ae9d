#pragma once

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <string>

namespace Drawing {

// The functions of libxcb and libxcb-render that the X11 fill path calls. The libraries
// are opened, privately, only when a window is first filled: linked into the program,
// they would lengthen every symbol lookup of the toolkit's at start-up.
struct XcbLibrary {
    // Null where either library cannot be opened or lacks one of the functions, and whyNot
    // says which.
    static const XcbLibrary* Load(std::string& whyNot);

    decltype(&xcb_connect) connect;
    decltype(&xcb_connection_has_error) connection_has_error;
    decltype(&xcb_disconnect) disconnect;
    decltype(&xcb_flush) flush;
    decltype(&xcb_generate_id) generate_id;
    decltype(&xcb_get_extension_data) get_extension_data;
    decltype(&xcb_get_window_attributes) get_window_attributes;
    decltype(&xcb_get_window_attributes_reply) get_window_attributes_reply;
    decltype(&xcb_get_input_focus) get_input_focus;
    decltype(&xcb_get_input_focus_reply) get_input_focus_reply;

    xcb_extension_t* render_id;
    decltype(&xcb_render_query_pict_formats) render_query_pict_formats;
    decltype(&xcb_render_query_pict_formats_reply) render_query_pict_formats_reply;
    decltype(&xcb_render_query_pict_formats_screens_iterator) render_query_pict_formats_screens_iterator;
    decltype(&xcb_render_pictscreen_next) render_pictscreen_next;
    decltype(&xcb_render_pictscreen_depths_iterator) render_pictscreen_depths_iterator;
    decltype(&xcb_render_pictdepth_next) render_pictdepth_next;
    decltype(&xcb_render_pictdepth_visuals_iterator) render_pictdepth_visuals_iterator;
    decltype(&xcb_render_pictvisual_next) render_pictvisual_next;
    decltype(&xcb_render_create_picture) render_create_picture;
    decltype(&xcb_render_free_picture) render_free_picture;
    decltype(&xcb_render_fill_rectangles) render_fill_rectangles;
};

} // namespace Drawing
