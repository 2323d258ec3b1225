// cairo and FreeType, opened at the first PDF a program renders rather than
// when it starts (platform/os/shared_library.h): the calls the PDF renderer
// makes, as pointers of the libraries' own types, found by name.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// Every call of cairo's (and FreeType's) the renderer makes, in one list:
// the table's members are made from it, and it is what is looked up.
#define KESTRAVO_CAIRO_CALLS(CALL)                                                                                    \
    CALL(cairo_arc_negative)                                                                                          \
    CALL(cairo_create)                                                                                                \
    CALL(cairo_destroy)                                                                                               \
    CALL(cairo_fill)                                                                                                  \
    CALL(cairo_font_options_create)                                                                                   \
    CALL(cairo_font_options_destroy)                                                                                  \
    CALL(cairo_font_options_set_hint_metrics)                                                                         \
    CALL(cairo_font_options_set_hint_style)                                                                           \
    CALL(cairo_ft_font_face_create_for_ft_face)                                                                       \
    CALL(cairo_get_source)                                                                                            \
    CALL(cairo_image_surface_create)                                                                                  \
    CALL(cairo_image_surface_get_data)                                                                                \
    CALL(cairo_image_surface_get_stride)                                                                              \
    CALL(cairo_line_to)                                                                                               \
    CALL(cairo_matrix_init_scale)                                                                                     \
    CALL(cairo_move_to)                                                                                               \
    CALL(cairo_new_sub_path)                                                                                          \
    CALL(cairo_paint)                                                                                                 \
    CALL(cairo_pattern_set_filter)                                                                                    \
    CALL(cairo_pdf_surface_create_for_stream)                                                                         \
    CALL(cairo_pdf_surface_set_metadata)                                                                              \
    CALL(cairo_pdf_surface_set_size)                                                                                  \
    CALL(cairo_rectangle)                                                                                             \
    CALL(cairo_restore)                                                                                               \
    CALL(cairo_save)                                                                                                  \
    CALL(cairo_scale)                                                                                                 \
    CALL(cairo_set_font_face)                                                                                         \
    CALL(cairo_set_font_matrix)                                                                                       \
    CALL(cairo_set_font_options)                                                                                      \
    CALL(cairo_set_line_cap)                                                                                          \
    CALL(cairo_set_line_join)                                                                                         \
    CALL(cairo_set_line_width)                                                                                        \
    CALL(cairo_set_source_rgb)                                                                                        \
    CALL(cairo_set_source_surface)                                                                                    \
    CALL(cairo_show_page)                                                                                             \
    CALL(cairo_show_text)                                                                                             \
    CALL(cairo_status)                                                                                                \
    CALL(cairo_status_to_string)                                                                                      \
    CALL(cairo_stroke)                                                                                                \
    CALL(cairo_surface_destroy)                                                                                       \
    CALL(cairo_surface_finish)                                                                                        \
    CALL(cairo_surface_flush)                                                                                         \
    CALL(cairo_surface_mark_dirty)                                                                                    \
    CALL(cairo_surface_status)                                                                                        \
    CALL(cairo_translate)

#define KESTRAVO_FREETYPE_CALLS(CALL) \
    CALL(FT_Init_FreeType)            \
    CALL(FT_New_Face)

namespace kestravo::platform {

struct CairoLibrary {
#define KESTRAVO_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
    KESTRAVO_CAIRO_CALLS(KESTRAVO_LIBRARY_MEMBER)
    KESTRAVO_FREETYPE_CALLS(KESTRAVO_LIBRARY_MEMBER)
#undef KESTRAVO_LIBRARY_MEMBER
    std::string failure;  // "" when every call was found
};

// The libraries, opened at the first call and kept; failure says why they
// cannot be had (a program that cannot print still runs).
const CairoLibrary& cairoLibrary();

}  // namespace kestravo::platform
