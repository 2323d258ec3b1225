// The 640×480 surface of palette indices and its rasterizer. Every pixel the
// programs show is written here, by these primitives only; the surface knows
// nothing of windows, so it is tested without one.
//
// Angles are radians, anticlockwise, 0 towards +x, growing upwards on the
// screen. Aspect is the ratio of vertical to horizontal radius: above 1 the
// vertical radius is r and the horizontal r ÷ aspect; otherwise the
// horizontal radius is r and the vertical r × aspect.
#pragma once

#include <array>
#include <cstdint>

namespace kestravo::platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The standard 16-colour VGA palette as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kPalette;

struct Surface {
    // Changes are tracked in tiles of 32 × 32 pixels, so a present needs to
    // look only at what was drawn since the last one.
    static constexpr int kTileSize = 32;
    static constexpr int kTilesAcross = kScreenWidth / kTileSize;
    static constexpr int kTilesDown = kScreenHeight / kTileSize;

    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
    // Changed since the last present; the back end clears both when it presents.
    mutable bool dirty = true;
    mutable std::array<bool, kTilesAcross * kTilesDown> dirtyTiles = allTiles();
    // How often each tile has been written to, ever, by anything but a text
    // cell's glyph: text printing uses it to tell that a cell still shows
    // what was last printed there (a glyph writes its own cell only).
    std::array<std::uint32_t, kTilesAcross * kTilesDown> tileWrites{};

    static bool contains(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
    int at(int x, int y) const { return contains(x, y) ? pixels[y * kScreenWidth + x] : -1; }
    void put(int x, int y, int colour) {
        if (!contains(x, y)) return;
        pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
        markChanged(x, y);
    }
    static int tileOf(int x, int y) { return (y / kTileSize) * kTilesAcross + x / kTileSize; }
    void markChanged(int x, int y) { markTileChanged(tileOf(x, y)); }
    void markTileChanged(int tile) {
        dirtyTiles[tile] = true;
        ++tileWrites[tile];
        dirty = true;
    }
    // A text cell's glyph at (x, y) changed: shown at the next present, not
    // counted as a write over the tile's other cells.
    void markGlyphChanged(int x, int y) {
        dirtyTiles[tileOf(x, y)] = true;
        dirty = true;
    }
    void clear() {
        pixels.fill(0);
        dirtyTiles = allTiles();
        for (auto& w : tileWrites) ++w;
        dirty = true;
    }

private:
    static constexpr std::array<bool, kTilesAcross * kTilesDown> allTiles() {
        std::array<bool, kTilesAcross * kTilesDown> all{};
        for (bool& t : all) t = true;
        return all;
    }
};

void setPixel(Surface& s, int x, int y, int colour);
// A straight line, both endpoints included, clipped to the surface.
void drawLine(Surface& s, int x1, int y1, int x2, int y2, int colour);
void drawBox(Surface& s, int x1, int y1, int x2, int y2, int colour);
void fillBox(Surface& s, int x1, int y1, int x2, int y2, int colour);
// An arc from start to end (through angle 0 when end < start). The centre is
// rounded to the nearest pixel. The arc is an 8-connected run of pixels from
// its first to its last point, so outlines built of arcs and lines close.
void drawArc(Surface& s, float cx, float cy, float r, int colour, float start, float end, float aspect);
void drawEllipse(Surface& s, float cx, float cy, float r, int colour, float aspect);
// Fills the 4-connected region around (x, y) up to pixels of the border colour.
// A seed on a border pixel, or outside the surface, changes nothing.
void floodFill(Surface& s, int x, int y, int colour, int border);

// Nearest whole pixel of a single-precision coordinate (halves away from zero).
int roundToPixel(float v);

}  // namespace kestravo::platform
