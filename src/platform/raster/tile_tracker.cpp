#include "platform/raster/tile_tracker.h"

#include <algorithm>
#include <cstring>

namespace kestravo::platform {

namespace {

constexpr int kTile = TileTracker::kTileSize;

// The pointer, tip at its position: 'X' outline in palette 0, 'o' body in
// 15, anything else transparent.
constexpr std::array<const char*, 16> kArrow = {
    "X          ", "XX         ", "XoX        ", "XooX       ", "XoooX      ", "XooooX     ",
    "XoooooX    ", "XooooooX   ", "XoooooooX  ", "XooooooooX ", "XoooooXXXXX", "XooXooX    ",
    "XoX XooX   ", "XX  XooX   ", "X    XooX  ", "     XXX   ",
};
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = static_cast<int>(kArrow.size());

bool samePointer(const PointerImage& a, const PointerImage& b) {
    return a.visible == b.visible && (!a.visible || (a.x == b.x && a.y == b.y));
}

}  // namespace

void TileTracker::markDrawn(const Surface& surface) {
    for (std::size_t t = 0; t < marked_.size(); ++t) marked_[t] = marked_[t] || surface.dirtyTiles[t];
    surface.dirtyTiles.fill(false);
    surface.dirty = false;
}

void TileTracker::markPointer(const PointerImage& pointer) {
    markTilesUnder(shownPointer_);
    markTilesUnder(pointer);
    pointer_ = pointer;
}

void TileTracker::markWindowLost() { windowLost_ = true; }

bool TileTracker::hasChanges(const Surface& surface, const PointerImage& pointer) const {
    return surface.dirty || windowLost_ || !samePointer(pointer, shownPointer_) ||
           std::find(marked_.begin(), marked_.end(), true) != marked_.end();
}

const std::vector<TileTracker::ChangedTile>& TileTracker::takeTilesToSend(const Surface& surface) {
    std::vector<ChangedTile>& send = taken_;
    send.clear();
    std::array<std::uint8_t, kTile * kTile> tile{};
    for (int t = 0; t < kTilesAcross * kTilesDown; ++t) {
        if (!windowLost_ && !marked_[t]) continue;
        const auto [x0, y0] = originOf(t);
        // The tile's picture: the surface itself where the pointer is not over it.
        const std::uint8_t* picture = &surface.pixels[y0 * kScreenWidth + x0];
        int stride = kScreenWidth;
        if (pointerOver(t)) {
            composeTile(surface, t, tile.data());
            picture = tile.data();
            stride = kTile;
        }
        std::uint8_t* shown = &shown_[y0 * kScreenWidth + x0];
        const ChangedTile box =
            windowLost_ ? ChangedTile{t, x0, y0, kTile, kTile} : changedBox(t, picture, stride, shown);
        if (box.width == 0) continue;
        for (int y = box.y - y0; y < box.y - y0 + box.height; ++y)
            std::memcpy(shown + y * kScreenWidth + (box.x - x0), picture + y * stride + (box.x - x0), box.width);
        send.push_back(box);
    }
    marked_.fill(false);
    windowLost_ = false;
    shownPointer_ = pointer_;
    return send;
}

// The box around the pixels of tile t (rows `stride` apart) that differ from
// what the window shows (rows kScreenWidth apart); width 0 when none do.
TileTracker::ChangedTile TileTracker::changedBox(int t, const std::uint8_t* picture, int stride,
                                                 const std::uint8_t* shown) {
    int left = kTile, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < kTile; ++y) {
        const std::uint8_t* now = picture + y * stride;
        const std::uint8_t* was = shown + y * kScreenWidth;
        if (std::memcmp(now, was, kTile) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int first = 0, last = kTile - 1;
        while (now[first] == was[first]) ++first;
        while (now[last] == was[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {t, 0, 0, 0, 0};
    const auto [x0, y0] = originOf(t);
    return {t, x0 + left, y0 + top, right - left + 1, bottom - top + 1};
}

// Whether the pointer the next take draws covers any of tile t.
bool TileTracker::pointerOver(int t) const {
    if (!pointer_.visible) return false;
    const auto [x0, y0] = originOf(t);
    return pointer_.x < x0 + kTile && pointer_.x + kArrowWidth > x0 && pointer_.y < y0 + kTile &&
           pointer_.y + kArrowHeight > y0;
}

void TileTracker::markTilesUnder(const PointerImage& pointer) {
    if (!pointer.visible) return;
    const int x1 = std::max(pointer.x, 0), y1 = std::max(pointer.y, 0);
    const int x2 = std::min(pointer.x + kArrowWidth - 1, kScreenWidth - 1);
    const int y2 = std::min(pointer.y + kArrowHeight - 1, kScreenHeight - 1);
    for (int ty = y1 / kTile; ty <= y2 / kTile && x1 <= x2; ++ty)
        for (int tx = x1 / kTile; tx <= x2 / kTile; ++tx) marked_[ty * kTilesAcross + tx] = true;
}

// One tile of the surface, with the pointer over it, into out (kTile × kTile).
void TileTracker::composeTile(const Surface& surface, int t, std::uint8_t* out) const {
    const auto [x0, y0] = originOf(t);
    for (int y = 0; y < kTile; ++y) std::memcpy(&out[y * kTile], &surface.pixels[(y0 + y) * kScreenWidth + x0], kTile);
    if (!pointer_.visible) return;
    for (int r = 0; r < kArrowHeight; ++r)
        for (int c = 0; c < kArrowWidth; ++c) {
            const char p = kArrow[r][c];
            const int x = pointer_.x + c - x0, y = pointer_.y + r - y0;
            if ((p != 'X' && p != 'o') || x < 0 || y < 0 || x >= kTile || y >= kTile) continue;
            out[y * kTile + x] = p == 'X' ? 0 : 15;
        }
}

}  // namespace kestravo::platform
