/*
 * Names the entry points of the two X11 libraries that the fills use, and declares a type for each
 * library from its list. Callers get the tables through Load and call the functions as members
 * under their usual names, as in x.render.xcb_render_free_picture. The headers supply the types
 * and constants. A function has to be in its library's list before it can be called this way.
 */
#pragma once

#include "drawing/surfaces/library_lookup.h"

#include <xcb/render.h>
#include <xcb/xcb.h>

// What the X11 fills use of libxcb and of libxcb-render. The build names both files
// (PESTROL_LIBXCB, PESTROL_LIBXCB_RENDER), and the package depends on them.
#define PESTROL_LIBXCB_SYMBOLS(FUNCTION, DATA)                                                \
    FUNCTION(xcb_connect)                                                                       \
    FUNCTION(xcb_connection_has_error)                                                          \
    FUNCTION(xcb_disconnect)                                                                    \
    FUNCTION(xcb_flush)                                                                         \
    FUNCTION(xcb_generate_id)                                                                   \
    FUNCTION(xcb_get_extension_data)                                                            \
    FUNCTION(xcb_get_window_attributes)                                                         \
    FUNCTION(xcb_get_window_attributes_reply)                                                   \
    FUNCTION(xcb_get_input_focus)                                                               \
    FUNCTION(xcb_get_input_focus_reply)

// xcb_render_id is a variable, not a function: its address is what xcb_get_extension_data takes to
// find the extension. The iterator functions come in three levels, screens, depths and visuals,
// which the search for a visual's picture format walks in that order.
#define PESTROL_LIBXCB_RENDER_SYMBOLS(FUNCTION, DATA)                                         \
    DATA(xcb_render_id, xcb_extension_t)                                                        \
    FUNCTION(xcb_render_query_pict_formats)                                                     \
    FUNCTION(xcb_render_query_pict_formats_reply)                                               \
    FUNCTION(xcb_render_query_pict_formats_screens_iterator)                                    \
    FUNCTION(xcb_render_pictscreen_next)                                                        \
    FUNCTION(xcb_render_pictscreen_depths_iterator)                                             \
    FUNCTION(xcb_render_pictdepth_next)                                                         \
    FUNCTION(xcb_render_pictdepth_visuals_iterator)                                             \
    FUNCTION(xcb_render_pictvisual_next)                                                        \
    FUNCTION(xcb_render_create_picture)                                                         \
    FUNCTION(xcb_render_free_picture)                                                           \
    FUNCTION(xcb_render_fill_rectangles)

namespace Drawing {

// Each list is handed over by its macro name, so that its FUNCTION and DATA lines can be expanded
// as needed. The libraries load separately, and drawing over X11 needs both.
PESTROL_LIBRARY(Xcb, PESTROL_LIBXCB, PESTROL_LIBXCB_SYMBOLS)
PESTROL_LIBRARY(XcbRender, PESTROL_LIBXCB_RENDER, PESTROL_LIBXCB_RENDER_SYMBOLS)

} // namespace Drawing
