// Which 32 × 32 tiles a present sends to a window. The tracker keeps the
// picture the window shows (the surface with the pointer over it, as last
// sent), the tiles that may have changed since (drawn into, under the old
// or the new pointer, or all of them when the window lost its picture), and
// compares the marked tiles with what is shown, so only tiles that differ
// are sent, and of each only the box around the pixels that differ. It knows
// no window system: each back end sends the boxes its way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/pointer_image.h"
#include "platform/raster/surface.h"

namespace kestravo::platform {

class TileTracker {
public:
    static constexpr int kTileSize = Surface::kTileSize;
    static constexpr int kTilesAcross = Surface::kTilesAcross;
    static constexpr int kTilesDown = Surface::kTilesDown;
    using Picture = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

    // A tile to send and, inside it, the smallest box holding every pixel
    // that differs from what the window showed (surface pixels); the whole
    // tile after the window lost its picture.
    struct ChangedTile {
        int tile;  // Surface::tileOf
        int x, y, width, height;
        bool operator==(const ChangedTile&) const = default;
    };

    // Takes over the surface's record of the tiles drawn into since the last
    // call, and clears that record.
    void markDrawn(const Surface& surface);
    // The pointer as the next present shows it (not visible: none). Marks
    // the tiles under it and under the pointer the window shows.
    void markPointer(const PointerImage& pointer);
    // The window lost its picture (first shown, exposed, resized): every
    // tile is sent at the next take, whatever it shows.
    void markWindowLost();
    // Whether a present may change the window: something drawn or marked,
    // the pointer shown, hidden or moved, or the picture lost.
    bool hasChanges(const Surface& surface, const PointerImage& pointer) const;
    // The marked tiles whose picture (the surface with the pointer over it)
    // differs from what the window shows, row by row of tiles. They are
    // recorded as shown and every mark is cleared. The list is valid until
    // the next take, which reuses it.
    const std::vector<ChangedTile>& takeTilesToSend(const Surface& surface);
    // What the window shows once the taken tiles are sent: palette indices.
    const Picture& shown() const { return shown_; }

private:
    struct Origin {
        int x, y;
    };
    // The surface pixel at the top left of tile t.
    static Origin originOf(int t) { return {(t % kTilesAcross) * kTileSize, (t / kTilesAcross) * kTileSize}; }

    void markTilesUnder(const PointerImage& pointer);
    void composeTile(const Surface& surface, int tile, std::uint8_t* out) const;
    bool pointerOver(int tile) const;
    static ChangedTile changedBox(int tile, const std::uint8_t* picture, int stride, const std::uint8_t* shown);

    std::array<bool, kTilesAcross * kTilesDown> marked_{};
    std::vector<ChangedTile> taken_;
    bool windowLost_ = true;
    PointerImage pointer_{};       // drawn at the next take
    PointerImage shownPointer_{};  // the one the window shows
    Picture shown_{};
};

}  // namespace kestravo::platform
