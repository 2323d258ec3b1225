// A printed document as plain data, before any file format: pages holding
// pixel images, filled boxes, strokes and text runs. The line-printer layout
// and the screen-page layout make it; a renderer (cairo's PDF surface on the
// desktop) turns it into a file. Nothing here draws or knows a library.
//
// Units and axes: lengths are PostScript points (1/72 inch), measured from
// the page's top left corner, x to the right, y downwards. Angles are radians,
// 0 towards +x, growing anticlockwise as seen on the page. Colours are ink on
// white paper as 0xRRGGBB, already mapped from the screen palette; white
// paper itself is never painted.
//
// A renderer paints each page in this order, each list in its own order:
// images, then filled boxes, then strokes, then text runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestravo::platform {

// Ink colour, 0xRRGGBB.
using InkColour = std::uint32_t;

struct PaperSize {
    std::string name;     // "a4", "letter": the paper's name as libpaper spells it
    double width = 0;     // points, portrait
    double height = 0;    // points, portrait
};

// Characters in one monospace font (DejaVu Sans Mono), one per column.
struct TextRun {
    double x = 0;            // left edge of the first character's column, points
    double baseline = 0;     // y of the baseline, points
    double columnWidth = 0;  // width of one column, points
    double fontSize = 0;     // the font's em, vertically, points
    // Each character spans two columns (Epson ESC W 1). Either way the glyph
    // is scaled horizontally so its advance fills its columns exactly, so
    // character k starts at x + k × columnWidth (× 2 when double width).
    bool doubleWidth = false;
    std::string text;        // UTF-8, one code point per character; blanks included
    InkColour colour = 0;
};

// A solid rectangle, edges on the given coordinates (no outline).
struct FilledBox {
    double x = 0, y = 0;           // top left corner, points
    double width = 0, height = 0;  // points
    InkColour colour = 0;
};

// A line of the given width along a path: a straight segment, the outline of
// a rectangle, or an elliptic arc (a whole ellipse when it sweeps 2π).
// Ends are square caps, so a segment covers its end points as a pixel line does.
struct Stroke {
    enum class Shape { Segment, Rectangle, Arc };
    Shape shape = Shape::Segment;
    // Segment: from (x1, y1) to (x2, y2). Rectangle: opposite corners
    // (x1, y1) and (x2, y2). Points.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Arc: centre and radii along x and y, points; from startAngle
    // anticlockwise to endAngle (endAngle ≥ startAngle, at most 2π more).
    double centreX = 0, centreY = 0, radiusX = 0, radiusY = 0;
    double startAngle = 0, endAngle = 0;
    double lineWidth = 0;  // points
    InkColour colour = 0;
};

// Pixels shown as a crisp (never interpolated) image: each pixel a sharp
// square of width ÷ columns by height ÷ rows points.
struct PixelImage {
    double x = 0, y = 0;           // top left corner, points
    double width = 0, height = 0;  // placed size, points
    int columns = 0, rows = 0;     // pixels across and down
    // columns × rows pixels, row by row from the top, each 0xAARRGGBB with
    // alpha 0 (nothing printed, paper shows) or 0xFF (ink of that colour).
    std::vector<std::uint32_t> pixels;
};

struct Page {
    double width = 0, height = 0;  // points, as the sheet is seen (landscape: width > height)
    std::vector<PixelImage> images;
    std::vector<FilledBox> fills;
    std::vector<Stroke> strokes;
    std::vector<TextRun> texts;
};

struct PrintDocument {
    std::string title;  // the document's title for its metadata, UTF-8
    std::vector<Page> pages;
};

}  // namespace kestravo::platform
