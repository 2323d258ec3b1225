// The PDF renderer on cairo's PDF surface, with DejaVu Sans Mono through
// FreeType. The PDF is written into memory; the caller delivers it.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/pdf_renderer.h"

#ifndef KESTRAVO_PRINT_FONT
#define KESTRAVO_PRINT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace kestravo::platform {

namespace {

// The font face, loaded once and kept for the program's life (cairo may
// hold on to it through its font cache).
struct PrintFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    double advancePerEm = 0.6;  // a character's advance ÷ the em
    std::string failure;
};

PrintFont loadPrintFont() {
    PrintFont font;
    const char* path = KESTRAVO_PRINT_FONT;
    if (FT_Init_FreeType(&font.library) != 0) {
        font.failure = "cannot start FreeType";
        return font;
    }
    if (FT_New_Face(font.library, path, 0, &font.face) != 0) {
        font.failure = std::string("cannot load the print font ") + path;
        return font;
    }
    if (font.face->units_per_EM > 0 && font.face->max_advance_width > 0)
        font.advancePerEm = static_cast<double>(font.face->max_advance_width) / font.face->units_per_EM;
    font.cairoFace = cairo_ft_font_face_create_for_ft_face(font.face, 0);
    return font;
}

const PrintFont& printFont() {
    static const PrintFont font = loadPrintFont();
    return font;
}

void setInk(cairo_t* cr, InkColour c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

void paintImage(cairo_t* cr, const PixelImage& image) {
    if (image.columns <= 0 || image.rows <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.columns) * static_cast<std::size_t>(image.rows))
        return;
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.columns, image.rows);
    cairo_surface_flush(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < image.rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.columns; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.columns + x];
            row[x] = (p >> 24) == 0xFF ? p : 0;  // premultiplied: only fully opaque or empty pixels
        }
    }
    cairo_surface_mark_dirty(pixels);
    cairo_save(cr);
    cairo_translate(cr, image.x, image.y);
    cairo_scale(cr, image.width / image.columns, image.height / image.rows);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pixels);
}

void paintFill(cairo_t* cr, const FilledBox& f) {
    setInk(cr, f.colour);
    cairo_rectangle(cr, f.x, f.y, f.width, f.height);
    cairo_fill(cr);
}

void paintStroke(cairo_t* cr, const Stroke& s) {
    setInk(cr, s.colour);
    cairo_set_line_width(cr, s.lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    switch (s.shape) {
        case Stroke::Shape::Segment:
            cairo_move_to(cr, s.x1, s.y1);
            cairo_line_to(cr, s.x2, s.y2);
            break;
        case Stroke::Shape::Rectangle:
            cairo_rectangle(cr, s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1);
            break;
        case Stroke::Shape::Arc: {
            // A radius of 0 is a point; a tiny radius keeps the scale invertible.
            constexpr double kLeast = 1e-3;
            cairo_save(cr);
            cairo_translate(cr, s.centreX, s.centreY);
            cairo_scale(cr, std::max(s.radiusX, kLeast), std::max(s.radiusY, kLeast));
            // Page y grows downwards: anticlockwise on the page is cairo's negative direction.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 0, 0, 1, -s.startAngle, -s.endAngle);
            cairo_restore(cr);
            break;
        }
    }
    cairo_stroke(cr);
}

void paintText(cairo_t* cr, const TextRun& t, const PrintFont& font) {
    if (t.text.empty()) return;
    const double advance = t.columnWidth * (t.doubleWidth ? 2 : 1);
    cairo_set_font_face(cr, font.cairoFace);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, advance / font.advancePerEm, t.fontSize);
    cairo_set_font_matrix(cr, &m);
    setInk(cr, t.colour);
    cairo_move_to(cr, t.x, t.baseline);
    cairo_show_text(cr, t.text.c_str());
}

void paintPage(cairo_t* cr, const Page& page, const PrintFont& font) {
    for (const PixelImage& i : page.images) paintImage(cr, i);
    for (const FilledBox& f : page.fills) paintFill(cr, f);
    for (const Stroke& s : page.strokes) paintStroke(cr, s);
    for (const TextRun& t : page.texts) paintText(cr, t, font);
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceCloser {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

RenderedPdf renderPdf(const PrintDocument& document) {
    const PrintFont& font = printFont();
    if (!font.failure.empty()) return {"", font.failure};
    if (document.pages.empty()) return {"", "the job has no page"};
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(cairo_pdf_surface_create_for_stream(
        appendToString, &bytes, document.pages.front().width, document.pages.front().height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Kestravo");
    {
        std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr.get(), options);
        cairo_font_options_destroy(options);
        for (const Page& page : document.pages) {
            cairo_pdf_surface_set_size(surface.get(), page.width, page.height);
            paintPage(cr.get(), page, font);
            cairo_show_page(cr.get());
        }
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return {"", std::string("cairo: ") + cairo_status_to_string(cairo_status(cr.get()))};
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {"", std::string("cairo: ") + cairo_status_to_string(cairo_surface_status(surface.get()))};
    return {std::move(bytes), ""};
}

}  // namespace kestravo::platform
