// Display and text grid: the graphics mode, the cursor, text printing and
// the drawing operations on the one surface.
#include "platform/runtime/screen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/raster/code_page_437.h"
#include "platform/raster/font.h"
#include "platform/runtime/platform_state.h"

namespace kestravo::platform {

namespace detail {

std::unique_ptr<Console> runningConsole;

Console& startConsole() {
    runningConsole = std::make_unique<Console>();
    return *runningConsole;
}

void closeConsole() { runningConsole.reset(); }

}  // namespace detail

using detail::state;

void installBackend(std::unique_ptr<Backend> b, PrintSink sink) {
    auto console = std::make_unique<detail::Console>();
    console->backend = std::move(b);
    console->sink = std::move(sink);
    detail::runningConsole = std::move(console);
}

Backend& backend() {
    auto& s = state();
    if (!s.backend) throw std::logic_error("no platform back end installed");
    return *s.backend;
}

Surface& surface() { return state().surface; }

namespace detail {

void handOverScreenText() {
    auto& s = state();
    if (s.textHandedOver == s.textChanges || !s.backend->mirrorsScreenText()) return;
    s.textHandedOver = s.textChanges;
    std::string rows;
    for (int row = 1; row <= s.rows; ++row) {
        rows += cellText(row, 1, kColumns);
        rows += '\n';
    }
    s.backend->showScreenText(rows);
}

}  // namespace detail

namespace {

static_assert(std::endian::native == std::endian::little, "glyph rows are written as little-endian words");

void clearCells() {
    for (auto& row : state().cells) row.fill(detail::Cell{});
    ++state().textChanges;
}

// Each glyph row byte spread to eight bytes, 0xFF where a bit is set, so a
// row of a cell is written as one 8-byte word.
constexpr std::array<std::uint64_t, 256> kRowMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int c = 0; c < 8; ++c)
            if (bits & (0x80 >> c)) masks[bits] |= std::uint64_t{0xFF} << (8 * c);  // pixel c at byte c
    return masks;
}();

// Writes a whole cell at once: glyph pixels in the colour, the rest 0.
void drawGlyph(int row, int column, int code, int colour) {
    auto& s = state();
    const int x0 = 8 * (column - 1), y0 = s.cellHeight * (row - 1);
    if (!Surface::contains(x0 + 7, y0 + s.cellHeight - 1) || x0 < 0 || y0 < 0) return;
    const std::uint64_t ink = std::uint64_t{0x0101010101010101} * static_cast<std::uint64_t>(colour & 15);
    bool changed = false;
    for (int r = 0; r < s.cellHeight; ++r) {
        const std::uint8_t bits = s.cellHeight == 16 ? kGlyphs8x16[code][r] : kGlyphs8x8[code][r];
        const std::uint64_t pixels = kRowMasks[bits] & ink;
        std::uint8_t* row = &s.surface.pixels[(y0 + r) * kScreenWidth + x0];
        std::uint64_t before;
        std::memcpy(&before, row, 8);
        if (before == pixels) continue;
        std::memcpy(row, &pixels, 8);  // little-endian: byte c is pixel c
        changed = true;
    }
    // A cell lies inside one tile: 32 is a multiple of both cell sizes. A
    // screen that reprints the same text on every pass changes nothing.
    if (changed) s.surface.markGlyphChanged(x0, y0);
}

// Moves the cursor to column 1 of the next row; on the last row it stays.
void newLine() {
    auto& s = state();
    s.cursorColumn = 1;
    if (s.cursorRow < s.rows) ++s.cursorRow;
}

}  // namespace

void clearScreen() {
    auto& s = state();
    s.recording.stop();
    s.surface.clear();
    clearCells();
    s.cursorRow = s.cursorColumn = 1;
}

void setGraphicsMode(int rows) {
    auto& s = state();
    s.rows = rows > 30 ? 60 : 30;
    s.cellHeight = kScreenHeight / s.rows;
    clearScreen();
    s.colour = 15;
}

// The window stays until the program ends; leaving graphics mode leaves it blank.
void returnToTextMode() { clearScreen(); }

void setTextColour(int colour) { state().colour = colour & 15; }
int textColour() { return state().colour; }

void placeCursor(int row, int column) {
    auto& s = state();
    s.cursorRow = std::clamp(row, 1, s.rows);
    s.cursorColumn = std::clamp(column, 1, detail::kColumns);
}

int cursorRow() { return state().cursorRow; }
int cursorColumn() { return state().cursorColumn; }
int textRows() { return state().rows; }

void printText(std::string_view text, bool lineEnd) {
    auto& s = state();
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const char32_t cp = byte >= 0x20 && byte < 0x7F ? (++i, byte) : nextCodePoint(text, i);
        if (s.cursorColumn > detail::kColumns) {
            // Past column 80 the text goes on at column 1 of the next row;
            // past the last row it is dropped.
            if (s.cursorRow >= s.rows) {
                s.cursorColumn = detail::kColumns + 1;
                continue;
            }
            newLine();
        }
        int code = cp >= 0x20 && cp < 0x7F ? static_cast<int>(cp) : unicodeToCp437(cp);
        if (code < 0) code = '?';
        const char32_t shown = kCp437ToUnicode[code] ? kCp437ToUnicode[code] : U' ';
        detail::Cell& cell = s.cells[s.cursorRow][s.cursorColumn];
        const int tile = Surface::tileOf(8 * (s.cursorColumn - 1), s.cellHeight * (s.cursorRow - 1));
        // A cell that still shows this character in this colour, its tile
        // untouched since, needs no drawing: screens that reprint the same
        // lines on every pass cost almost nothing.
        if (cell.ch != shown || cell.colour != s.colour || cell.tileWrites != s.surface.tileWrites[tile]) {
            if (cell.ch != shown) ++s.textChanges;
            drawGlyph(s.cursorRow, s.cursorColumn, code, s.colour);
            cell = {shown, s.colour, s.surface.tileWrites[tile]};
        }
        ++s.cursorColumn;
    }
    if (lineEnd) newLine();
}

std::string cellText(int row, int column, int count) {
    auto& s = state();
    std::u32string out;
    for (int c = column; c < column + count; ++c) {
        if (row < 1 || row > s.rows || c < 1 || c > detail::kColumns) break;
        const char32_t ch = s.cells[row][c].ch;
        out.push_back(ch ? ch : U' ');
    }
    return encodeUtf8(out);
}

int cellColour(int row, int column) {
    auto& s = state();
    if (row < 1 || row > s.rows || column < 1 || column > detail::kColumns) return 0;
    return s.cells[row][column].colour;
}

namespace {

void record(const RecordedShape& shape) {
    auto& r = state().recording;
    if (r.active) r.shapes.push_back(shape);
}

// Marks the pixels a fill changed, by comparing the surface before and after.
template <typename Paint>
void recordPainted(Paint paint) {
    auto& s = state();
    if (!s.recording.active) {
        paint();
        return;
    }
    const std::vector<std::uint8_t> before(s.surface.pixels.begin(), s.surface.pixels.end());
    paint();
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != s.surface.pixels[i]) s.recording.paintedPixels[i] = 1;
}

}  // namespace

void recordScreenForPrinting() { state().recording.start(); }
bool screenIsPrintable() { return state().recording.active; }

void line(int x1, int y1, int x2, int y2, int colour) {
    record({RecordedShape::Kind::Line, colour, x1, y1, x2, y2});
    drawLine(state().surface, x1, y1, x2, y2, colour);
}
void box(int x1, int y1, int x2, int y2, int colour) {
    record({RecordedShape::Kind::Box, colour, x1, y1, x2, y2});
    drawBox(state().surface, x1, y1, x2, y2, colour);
}
void filledBox(int x1, int y1, int x2, int y2, int colour) {
    record({RecordedShape::Kind::FilledBox, colour, x1, y1, x2, y2});
    fillBox(state().surface, x1, y1, x2, y2, colour);
}
void circle(float cx, float cy, float r, int colour, float aspect) {
    record({RecordedShape::Kind::Arc, colour, 0, 0, 0, 0, cx, cy, r, 0.0f, 6.2831853f, aspect});
    drawEllipse(state().surface, cx, cy, r, colour, aspect);
}
void arc(float cx, float cy, float r, int colour, float start, float end, float aspect) {
    record({RecordedShape::Kind::Arc, colour, 0, 0, 0, 0, cx, cy, r, start, end, aspect});
    drawArc(state().surface, cx, cy, r, colour, start, end, aspect);
}
void floodFill(int x, int y, int colour, int border) {
    recordPainted([&] { platform::floodFill(state().surface, x, y, colour, border); });
}
void floodFill(int x, int y, int colour) { floodFill(x, y, colour, colour); }
void setPixel(int x, int y, int colour) {
    auto& s = state();
    if (s.recording.active && Surface::contains(x, y))
        s.recording.paintedPixels[static_cast<std::size_t>(y) * kScreenWidth + x] = 1;
    s.surface.put(x, y, colour);
}

}  // namespace kestravo::platform
