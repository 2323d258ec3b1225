#include "platform/raster/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kestravo::platform {

const std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int roundToPixel(float v) { return static_cast<int>(std::lround(v)); }

void setPixel(Surface& s, int x, int y, int colour) { s.put(x, y, colour); }

void drawLine(Surface& s, int x1, int y1, int x2, int y2, int colour) {
    // Bresenham; long off-screen lines are walked but only visible pixels land.
    const long dx = std::labs(static_cast<long>(x2) - x1), dy = -std::labs(static_cast<long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    long x = x1, y = y1;
    while (true) {
        s.put(static_cast<int>(x), static_cast<int>(y), colour);
        if (x == x2 && y == y2) break;
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void drawBox(Surface& s, int x1, int y1, int x2, int y2, int colour) {
    drawLine(s, x1, y1, x2, y1, colour);
    drawLine(s, x2, y1, x2, y2, colour);
    drawLine(s, x2, y2, x1, y2, colour);
    drawLine(s, x1, y2, x1, y1, colour);
}

void fillBox(Surface& s, int x1, int y1, int x2, int y2, int colour) {
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kScreenWidth - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) s.put(x, y, colour);
}

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Radii {
    double rx, ry;
};

Radii radiiFor(float r, float aspect) {
    if (aspect > 1.0f) return {r / static_cast<double>(aspect), r};
    return {r, static_cast<double>(r) * aspect};
}

struct ArcKey {
    int cx, cy;
    Radii rad;
    double start, sweep;
    bool operator==(const ArcKey& o) const {
        return cx == o.cx && cy == o.cy && rad.rx == o.rad.rx && rad.ry == o.rad.ry && start == o.start &&
               sweep == o.sweep;
    }
};

// An arc's pixels on the surface, as replayed: their places (clipped to the
// surface, consecutive ones differing) and the tiles they lie in.
struct ArcTrace {
    ArcKey key;
    std::vector<int> places;  // y × width + x
    std::vector<int> tiles;   // each once
};

// Walks the arc in steps of at most half a pixel along either axis, so
// consecutive points, rounded, are neighbours: the run is 8-connected.
std::vector<std::pair<int, int>> arcPoints(const ArcKey& k) {
    const double rmax = std::max({k.rad.rx, k.rad.ry, 1.0});
    const int steps = std::max(8, static_cast<int>(std::ceil(k.sweep * rmax * 2.0)));
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = k.start + k.sweep * i / steps;
        const int x = k.cx + static_cast<int>(std::lround(k.rad.rx * std::cos(a)));
        const int y = k.cy - static_cast<int>(std::lround(k.rad.ry * std::sin(a)));
        if (points.empty() || points.back() != std::pair{x, y}) points.emplace_back(x, y);
    }
    return points;
}

ArcTrace traceOf(const ArcKey& key) {
    ArcTrace trace{key, {}, {}};
    for (const auto& [x, y] : arcPoints(key)) {
        if (!Surface::contains(x, y)) continue;
        trace.places.push_back(y * kScreenWidth + x);
        const int tile = Surface::tileOf(x, y);
        if (std::find(trace.tiles.begin(), trace.tiles.end(), tile) == trace.tiles.end()) trace.tiles.push_back(tile);
    }
    return trace;
}

// The traces of recently drawn arcs. Animations redraw the same arcs many
// times a second (the splash's emblem 45 times), and a sine and a cosine
// every half pixel cost more than the drawing itself; a replay draws the
// very same pixels, and marks each tile once. Each thread keeps its own,
// so surfaces drawn on two threads at once never share one.
const ArcTrace& tracedArc(const ArcKey& key) {
    constexpr std::size_t kKept = 128;
    thread_local std::vector<ArcTrace> traces;
    for (const ArcTrace& t : traces)
        if (t.key == key) return t;
    if (traces.size() >= kKept) traces.clear();
    traces.push_back(traceOf(key));
    return traces.back();
}

void traceArc(Surface& s, int cx, int cy, Radii rad, int colour, double start, double sweep) {
    const ArcKey key{cx, cy, rad, start, sweep};
    const ArcTrace& trace = tracedArc(key);
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    for (const int place : trace.places) s.pixels[place] = ink;
    for (const int tile : trace.tiles) s.markTileChanged(tile);
}

}  // namespace

void drawArc(Surface& s, float cx, float cy, float r, int colour, float start, float end, float aspect) {
    double a0 = start, a1 = end;
    if (a1 < a0) a1 += kTwoPi;
    traceArc(s, roundToPixel(cx), roundToPixel(cy), radiiFor(r, aspect), colour, a0, a1 - a0);
}

void drawEllipse(Surface& s, float cx, float cy, float r, int colour, float aspect) {
    traceArc(s, roundToPixel(cx), roundToPixel(cy), radiiFor(r, aspect), colour, 0.0, kTwoPi);
}

namespace {

// The scanline fill of floodFill: a pixel is open while it is not of the
// border colour and, when the ink differs from the border, not yet painted
// (Seen: a record of painted pixels, as pixels of the ink colour may lie
// inside the region).
template <bool Seen>
void fillRegion(Surface& s, int x, int y, std::uint8_t ink, std::uint8_t border) {
    std::vector<bool> seen(Seen ? kScreenWidth * kScreenHeight : 0, false);
    std::vector<std::pair<int, int>> stack;
    stack.reserve(64);
    stack.emplace_back(x, y);
    std::uint8_t* const px = s.pixels.data();
    auto open = [&](int i) { return px[i] != border && (!Seen || !seen[i]); };
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        const int rowStart = sy * kScreenWidth;
        if (!open(rowStart + sx)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(rowStart + left - 1)) --left;
        while (right < kScreenWidth - 1 && open(rowStart + right + 1)) ++right;
        for (int i = rowStart + left; i <= rowStart + right; ++i) {
            if constexpr (Seen) seen[i] = true;
            px[i] = ink;
        }
        for (int cx = left; cx <= right; cx += Surface::kTileSize - cx % Surface::kTileSize) s.markChanged(cx, sy);
        s.markChanged(right, sy);
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= kScreenHeight) continue;
            const int nextStart = ny * kScreenWidth;
            bool inRun = false;
            for (int cx = left; cx <= right; ++cx) {
                const bool o = open(nextStart + cx);
                if (o && !inRun) stack.emplace_back(cx, ny);
                inRun = o;
            }
        }
    }
}

}  // namespace

void floodFill(Surface& s, int x, int y, int colour, int border) {
    if (!Surface::contains(x, y) || s.at(x, y) == (border & 15)) return;
    const auto edge = static_cast<std::uint8_t>(border & 15), ink = static_cast<std::uint8_t>(colour & 15);
    // Painting in the border colour itself marks every painted pixel as a
    // stop, so only other fill colours need a record of where the fill has been.
    if (ink == edge)
        fillRegion<false>(s, x, y, ink, edge);
    else
        fillRegion<true>(s, x, y, ink, edge);
}

}  // namespace kestravo::platform
