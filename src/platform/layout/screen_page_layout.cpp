#include "platform/layout/screen_page_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/code_page_437.h"
#include "platform/layout/paper_palette.h"

namespace kestravo::platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// A text cell's glyph: the font's em and its baseline, in cell heights.
constexpr double kGlyphEm = 13.0 / 16.0;
constexpr double kGlyphBaseline = 12.0 / 16.0;

class PagePlacer {
public:
    explicit PagePlacer(const ScreenPageGeometry& g) : g_(g) {}
    double x(double pixelX) const { return g_.originX + pixelX * g_.pixel; }
    double y(double pixelY) const { return g_.originY + pixelY * g_.pixel; }
    // The centre of a pixel.
    double centreX(int px) const { return x(px + 0.5); }
    double centreY(int py) const { return y(py + 0.5); }
    double pixel() const { return g_.pixel; }

private:
    ScreenPageGeometry g_;
};

Stroke strokeOf(const RecordedShape& s, const PagePlacer& at) {
    Stroke k;
    k.lineWidth = at.pixel();
    k.colour = paperInk(s.colour);
    if (s.kind == RecordedShape::Kind::Arc) {
        // As the rasterizer: the centre is rounded to a pixel, and the aspect
        // shortens one of the radii.
        const double rx = s.aspect > 1.0f ? s.r / static_cast<double>(s.aspect) : s.r;
        const double ry = s.aspect > 1.0f ? s.r : static_cast<double>(s.r) * s.aspect;
        double a0 = s.start, a1 = s.end;
        if (a1 < a0) a1 += kTwoPi;
        k.shape = Stroke::Shape::Arc;
        k.centreX = at.centreX(roundToPixel(s.cx));
        k.centreY = at.centreY(roundToPixel(s.cy));
        k.radiusX = std::fabs(rx) * at.pixel();
        k.radiusY = std::fabs(ry) * at.pixel();
        k.startAngle = a0;
        k.endAngle = a1;
        return k;
    }
    k.shape = s.kind == RecordedShape::Kind::Box ? Stroke::Shape::Rectangle : Stroke::Shape::Segment;
    k.x1 = at.centreX(s.x1);
    k.y1 = at.centreY(s.y1);
    k.x2 = at.centreX(s.x2);
    k.y2 = at.centreY(s.y2);
    return k;
}

// Circles or arcs one pixel apart around one centre draw a band; it is one
// stroke as wide as the band, which shows no seams between its circles.
bool widensBand(const RecordedShape& last, const RecordedShape& next) {
    using Kind = RecordedShape::Kind;
    return last.kind == Kind::Arc && next.kind == Kind::Arc && last.colour == next.colour && last.cx == next.cx &&
           last.cy == next.cy && last.start == next.start && last.end == next.end && last.aspect == next.aspect &&
           next.r == last.r + 1.0f;
}

void widenBand(Stroke& band, const RecordedShape& first, const RecordedShape& last, const PagePlacer& at) {
    RecordedShape middle = first;
    middle.r = (first.r + last.r) / 2.0f;
    const Stroke centre = strokeOf(middle, at);
    band.radiusX = centre.radiusX;
    band.radiusY = centre.radiusY;
    band.lineWidth = (last.r - first.r + 1.0f) * at.pixel();
}

FilledBox fillOf(const RecordedShape& s, const PagePlacer& at) {
    const int left = std::clamp(std::min(s.x1, s.x2), 0, kScreenWidth - 1);
    const int right = std::clamp(std::max(s.x1, s.x2), 0, kScreenWidth - 1);
    const int top = std::clamp(std::min(s.y1, s.y2), 0, kScreenHeight - 1);
    const int bottom = std::clamp(std::max(s.y1, s.y2), 0, kScreenHeight - 1);
    return FilledBox{at.x(left), at.y(top), (right - left + 1) * at.pixel(), (bottom - top + 1) * at.pixel(),
                     paperInk(s.colour)};
}

// The painted pixels that show ink, and the pixels of the same colour
// touching them (the rasterized outline a fill stopped at, which the vector
// stroke over it covers only roughly), cut to their bounding box.
std::vector<std::uint8_t> inkedPixels(const ScreenRecording& recording, const Surface& surface) {
    std::vector<std::uint8_t> inked(recording.paintedPixels.size(), 0);
    auto painted = [&](int x, int y) {
        if (!Surface::contains(x, y)) return false;
        const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
        return recording.paintedPixels[i] != 0 && surface.pixels[i] != 0;
    };
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const int colour = surface.at(x, y);
            if (colour == 0) continue;
            bool touches = painted(x, y);
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches = painted(x + dx, y + dy) && surface.at(x + dx, y + dy) == colour;
            if (touches) inked[static_cast<std::size_t>(y) * kScreenWidth + x] = 1;
        }
    return inked;
}

void addPaintedImage(Page& page, const ScreenRecording& recording, const Surface& surface, const PagePlacer& at) {
    if (recording.paintedPixels.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight) return;
    const std::vector<std::uint8_t> mask = inkedPixels(recording, surface);
    auto inked = [&](int x, int y) { return mask[static_cast<std::size_t>(y) * kScreenWidth + x] != 0; };
    int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return;
    PixelImage image;
    image.columns = right - left + 1;
    image.rows = bottom - top + 1;
    image.x = at.x(left);
    image.y = at.y(top);
    image.width = image.columns * at.pixel();
    image.height = image.rows * at.pixel();
    image.pixels.reserve(static_cast<std::size_t>(image.columns) * image.rows);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.pixels.push_back(inked(x, y) ? 0xFF000000u | paperInk(surface.at(x, y)) : 0u);
    page.images.push_back(std::move(image));
}

// Runs of text along each row: characters of one colour, the printed
// blanks between them kept, none at either end; a cell never printed ends a run.
void addTextRuns(Page& page, std::vector<ScreenTextCell> cells, int cellHeight, const PagePlacer& at) {
    std::sort(cells.begin(), cells.end(), [](const ScreenTextCell& a, const ScreenTextCell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    TextRun run;
    int runRow = 0, nextColumn = 0, runColour = -1;
    auto flush = [&] {
        if (!run.text.empty()) page.texts.push_back(std::move(run));
        run = TextRun{};
        runColour = -1;
    };
    int lastCell = 0;  // the column of the last cell seen on runRow
    for (const ScreenTextCell& c : cells) {
        // A cell never printed ends the run; printed blanks stay inside one.
        if (c.row != runRow || c.column != lastCell + 1) flush();
        runRow = c.row;
        lastCell = c.column;
        if (c.character == 0 || c.character == U' ') continue;
        if (c.colour != runColour) flush();
        if (run.text.empty()) {
            run.x = at.x(8.0 * (c.column - 1));
            run.baseline = at.y(cellHeight * (c.row - 1 + kGlyphBaseline));
            run.columnWidth = 8 * at.pixel();
            run.fontSize = cellHeight * kGlyphEm * at.pixel();
            run.colour = paperInk(c.colour);
            runColour = c.colour;
        } else {
            run.text.append(static_cast<std::size_t>(c.column - nextColumn), ' ');
        }
        run.text += encodeUtf8(std::u32string(1, c.character));
        nextColumn = c.column + 1;
    }
    flush();
}

}  // namespace

ScreenPageGeometry screenPageGeometry(const PaperSize& paper) {
    const double width = std::max(paper.width, paper.height), height = std::min(paper.width, paper.height);
    const double pixel = std::min((width - 2 * kScreenPageMargin) / kScreenWidth,
                                  (height - 2 * kScreenPageMargin) / kScreenHeight);
    return {(width - pixel * kScreenWidth) / 2.0, (height - pixel * kScreenHeight) / 2.0, pixel};
}

PrintDocument layOutScreenPage(const ScreenRecording& recording, const Surface& surface,
                               const std::vector<ScreenTextCell>& cells, int cellHeight, const PaperSize& paper,
                               const std::string& title) {
    Page page;
    page.width = std::max(paper.width, paper.height);
    page.height = std::min(paper.width, paper.height);
    const PagePlacer at(screenPageGeometry(paper));
    addPaintedImage(page, recording, surface, at);
    const RecordedShape* bandStart = nullptr;  // the first of the band the last stroke draws
    const RecordedShape* previous = nullptr;
    for (const RecordedShape& s : recording.shapes) {
        if (s.kind == RecordedShape::Kind::FilledBox) {
            page.fills.push_back(fillOf(s, at));
        } else if (previous && !page.strokes.empty() && widensBand(*previous, s)) {
            widenBand(page.strokes.back(), *bandStart, s, at);
        } else {
            page.strokes.push_back(strokeOf(s, at));
            bandStart = &s;
        }
        previous = &s;
    }
    addTextRuns(page, cells, cellHeight, at);
    return PrintDocument{title, {std::move(page)}};
}

}  // namespace kestravo::platform
