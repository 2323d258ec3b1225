// The PDF renderer on cairo's PDF surface, with DejaVu Sans Mono through
// FreeType, both opened at the first document (cairo_library.h). The PDF is
// written into memory; the caller delivers it.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/cairo_library.h"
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

PrintFont loadPrintFont(const CairoLibrary& c) {
    PrintFont font;
    const char* path = KESTRAVO_PRINT_FONT;
    if (c.FT_Init_FreeType(&font.library) != 0) {
        font.failure = "cannot start FreeType";
        return font;
    }
    if (c.FT_New_Face(font.library, path, 0, &font.face) != 0) {
        font.failure = std::string("cannot load the print font ") + path;
        return font;
    }
    if (font.face->units_per_EM > 0 && font.face->max_advance_width > 0)
        font.advancePerEm = static_cast<double>(font.face->max_advance_width) / font.face->units_per_EM;
    font.cairoFace = c.cairo_ft_font_face_create_for_ft_face(font.face, 0);
    return font;
}

const PrintFont& printFont(const CairoLibrary& c) {
    static const PrintFont font = loadPrintFont(c);
    return font;
}

void setInk(const CairoLibrary& c, cairo_t* cr, InkColour ink) {
    c.cairo_set_source_rgb(cr, ((ink >> 16) & 0xFF) / 255.0, ((ink >> 8) & 0xFF) / 255.0, (ink & 0xFF) / 255.0);
}

void paintImage(const CairoLibrary& c, cairo_t* cr, const PixelImage& image) {
    if (image.columns <= 0 || image.rows <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.columns) * static_cast<std::size_t>(image.rows))
        return;
    cairo_surface_t* pixels = c.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.columns, image.rows);
    c.cairo_surface_flush(pixels);
    unsigned char* data = c.cairo_image_surface_get_data(pixels);
    const int stride = c.cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < image.rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.columns; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.columns + x];
            row[x] = (p >> 24) == 0xFF ? p : 0;  // premultiplied: only fully opaque or empty pixels
        }
    }
    c.cairo_surface_mark_dirty(pixels);
    c.cairo_save(cr);
    c.cairo_translate(cr, image.x, image.y);
    c.cairo_scale(cr, image.width / image.columns, image.height / image.rows);
    c.cairo_set_source_surface(cr, pixels, 0, 0);
    c.cairo_pattern_set_filter(c.cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    c.cairo_paint(cr);
    c.cairo_restore(cr);
    c.cairo_surface_destroy(pixels);
}

void paintFill(const CairoLibrary& c, cairo_t* cr, const FilledBox& f) {
    setInk(c, cr, f.colour);
    c.cairo_rectangle(cr, f.x, f.y, f.width, f.height);
    c.cairo_fill(cr);
}

void paintStroke(const CairoLibrary& c, cairo_t* cr, const Stroke& s) {
    setInk(c, cr, s.colour);
    c.cairo_set_line_width(cr, s.lineWidth);
    c.cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    c.cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    switch (s.shape) {
        case Stroke::Shape::Segment:
            c.cairo_move_to(cr, s.x1, s.y1);
            c.cairo_line_to(cr, s.x2, s.y2);
            break;
        case Stroke::Shape::Rectangle:
            c.cairo_rectangle(cr, s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1);
            break;
        case Stroke::Shape::Arc: {
            // A radius of 0 is a point; a tiny radius keeps the scale invertible.
            constexpr double kLeast = 1e-3;
            c.cairo_save(cr);
            c.cairo_translate(cr, s.centreX, s.centreY);
            c.cairo_scale(cr, std::max(s.radiusX, kLeast), std::max(s.radiusY, kLeast));
            // Page y grows downwards: anticlockwise on the page is cairo's negative direction.
            c.cairo_new_sub_path(cr);
            c.cairo_arc_negative(cr, 0, 0, 1, -s.startAngle, -s.endAngle);
            c.cairo_restore(cr);
            break;
        }
    }
    c.cairo_stroke(cr);
}

void paintText(const CairoLibrary& c, cairo_t* cr, const TextRun& t, const PrintFont& font) {
    if (t.text.empty()) return;
    const double advance = t.columnWidth * (t.doubleWidth ? 2 : 1);
    c.cairo_set_font_face(cr, font.cairoFace);
    cairo_matrix_t m;
    c.cairo_matrix_init_scale(&m, advance / font.advancePerEm, t.fontSize);
    c.cairo_set_font_matrix(cr, &m);
    setInk(c, cr, t.colour);
    c.cairo_move_to(cr, t.x, t.baseline);
    c.cairo_show_text(cr, t.text.c_str());
}

void paintPage(const CairoLibrary& c, cairo_t* cr, const Page& page, const PrintFont& font) {
    for (const PixelImage& i : page.images) paintImage(c, cr, i);
    for (const FilledBox& f : page.fills) paintFill(c, cr, f);
    for (const Stroke& s : page.strokes) paintStroke(c, cr, s);
    for (const TextRun& t : page.texts) paintText(c, cr, t, font);
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceCloser {
    void operator()(cairo_surface_t* s) const { cairoLibrary().cairo_surface_destroy(s); }
};
struct ContextCloser {
    void operator()(cairo_t* cr) const { cairoLibrary().cairo_destroy(cr); }
};

}  // namespace

RenderedPdf renderPdf(const PrintDocument& document) {
    const CairoLibrary& c = cairoLibrary();
    if (!c.failure.empty()) return {"", c.failure};
    const PrintFont& font = printFont(c);
    if (!font.failure.empty()) return {"", font.failure};
    if (document.pages.empty()) return {"", "the job has no page"};
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(c.cairo_pdf_surface_create_for_stream(
        appendToString, &bytes, document.pages.front().width, document.pages.front().height));
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Kestravo");
    {
        std::unique_ptr<cairo_t, ContextCloser> cr(c.cairo_create(surface.get()));
        cairo_font_options_t* options = c.cairo_font_options_create();
        c.cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        c.cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        c.cairo_set_font_options(cr.get(), options);
        c.cairo_font_options_destroy(options);
        for (const Page& page : document.pages) {
            c.cairo_pdf_surface_set_size(surface.get(), page.width, page.height);
            paintPage(c, cr.get(), page, font);
            c.cairo_show_page(cr.get());
        }
        if (c.cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return {"", std::string("cairo: ") + c.cairo_status_to_string(c.cairo_status(cr.get()))};
    }
    c.cairo_surface_finish(surface.get());
    if (c.cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {"", std::string("cairo: ") + c.cairo_status_to_string(c.cairo_surface_status(surface.get()))};
    return {std::move(bytes), ""};
}

}  // namespace kestravo::platform
