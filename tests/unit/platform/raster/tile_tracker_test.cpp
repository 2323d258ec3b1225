// Which tiles a present sends: drawn tiles, the pointer's old and new tiles,
// nothing for an unchanged redraw, nothing lost between two presents; and of
// each tile only the box around what changed.
#include "platform/raster/tile_tracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pf = kestravo::platform;

namespace {

using Tiles = std::vector<int>;
using Box = pf::TileTracker::ChangedTile;

int tileAt(int x, int y) { return pf::Surface::tileOf(x, y); }

Tiles tilesOf(const std::vector<Box>& boxes) {
    Tiles tiles;
    for (const Box& b : boxes) tiles.push_back(b.tile);
    return tiles;
}

class TileTrackerTest : public ::testing::Test {
protected:
    // A window that has been shown the blank surface once, without a pointer.
    void SetUp() override {
        surface = std::make_unique<pf::Surface>();
        present();
    }

    Tiles present(const pf::PointerImage& pointer = {}) { return tilesOf(presentBoxes(pointer)); }

    std::vector<Box> presentBoxes(const pf::PointerImage& pointer = {}) {
        tracker.markDrawn(*surface);
        tracker.markPointer(pointer);
        return tracker.takeTilesToSend(*surface);
    }

    int shownAt(int x, int y) const { return tracker.shown()[y * pf::kScreenWidth + x]; }

    std::unique_ptr<pf::Surface> surface;  // large: not on the stack
    pf::TileTracker tracker;
};

TEST(TileTracker, TheFirstPresentSendsEveryTileEvenOfABlankSurface) {
    auto surface = std::make_unique<pf::Surface>();
    pf::TileTracker tracker;
    EXPECT_TRUE(tracker.hasChanges(*surface, {}));
    tracker.markDrawn(*surface);
    EXPECT_EQ(tracker.takeTilesToSend(*surface).size(),
              static_cast<std::size_t>(pf::TileTracker::kTilesAcross * pf::TileTracker::kTilesDown));
}

TEST_F(TileTrackerTest, ADrawnPixelsTileIsSentAndShown) {
    EXPECT_FALSE(tracker.hasChanges(*surface, {}));
    surface->put(100, 50, 12);
    EXPECT_TRUE(tracker.hasChanges(*surface, {}));
    EXPECT_EQ(present(), Tiles{tileAt(100, 50)});
    EXPECT_EQ(shownAt(100, 50), 12);
    EXPECT_FALSE(tracker.hasChanges(*surface, {}));
    EXPECT_EQ(present(), Tiles{});
}

TEST_F(TileTrackerTest, ABoxAcrossTilesSendsEachTileItTouches) {
    pf::drawBox(*surface, 30, 30, 70, 33, 9);  // tiles 0 to 2 across, 0 and 1 down
    const Tiles want = {tileAt(30, 30), tileAt(32, 30), tileAt(64, 30), tileAt(30, 32), tileAt(32, 32), tileAt(64, 32)};
    EXPECT_EQ(present(), want);
}

TEST_F(TileTrackerTest, OfATileOnlyTheBoxAroundItsChangedPixelsIsSent) {
    // Tile (3, 2) spans x 96 to 127 and y 64 to 95.
    surface->put(100, 70, 4);
    surface->put(110, 66, 4);
    surface->put(97, 80, 4);
    EXPECT_EQ(presentBoxes(), (std::vector<Box>{Box{tileAt(100, 70), 97, 66, 14, 15}}));
    // Redrawn with one pixel changed at the tile's far corner: that pixel alone.
    surface->put(100, 70, 4);
    surface->put(127, 95, 2);
    EXPECT_EQ(presentBoxes(), (std::vector<Box>{Box{tileAt(127, 95), 127, 95, 1, 1}}));
    // A line across two tiles: a box in each.
    pf::drawLine(*surface, 120, 90, 140, 90, 5);
    EXPECT_EQ(presentBoxes(), (std::vector<Box>{Box{tileAt(120, 90), 120, 90, 8, 1}, Box{tileAt(140, 90), 128, 90, 13, 1}}));
}

TEST_F(TileTrackerTest, AnUnchangedRedrawSendsNothing) {
    pf::fillBox(*surface, 200, 200, 260, 230, 4);
    present();
    pf::fillBox(*surface, 200, 200, 260, 230, 4);
    EXPECT_TRUE(tracker.hasChanges(*surface, {}));  // drawn into, so it must be looked at
    EXPECT_EQ(present(), Tiles{});
}

TEST_F(TileTrackerTest, DrawingAndUndoingBetweenTwoPresentsSendsNothing) {
    surface->put(300, 300, 14);
    surface->put(300, 300, 0);
    EXPECT_EQ(present(), Tiles{});
}

TEST_F(TileTrackerTest, NothingIsLostBetweenTwoPresents) {
    surface->put(10, 10, 1);
    tracker.markDrawn(*surface);  // a present that was held back for pacing
    surface->put(600, 450, 2);
    EXPECT_EQ(present(), (Tiles{tileAt(10, 10), tileAt(600, 450)}));
    // Drawn after the record was taken but before the tiles were sent: the next present has it.
    surface->put(320, 240, 3);
    tracker.markDrawn(*surface);
    surface->put(330, 100, 5);
    EXPECT_EQ(tilesOf(tracker.takeTilesToSend(*surface)), Tiles{tileAt(320, 240)});
    EXPECT_EQ(present(), Tiles{tileAt(330, 100)});
    EXPECT_EQ(shownAt(330, 100), 5);
}

TEST_F(TileTrackerTest, ThePointersTilesAreSentWhenItMovesAndTheOldPlaceIsRestored) {
    surface->put(44, 45, 6);
    present();
    const pf::PointerImage at40{true, 40, 40};
    EXPECT_TRUE(tracker.hasChanges(*surface, at40));
    EXPECT_EQ(present(at40), Tiles{tileAt(40, 40)});
    EXPECT_EQ(shownAt(40, 40), 0);   // the outline at the tip
    EXPECT_EQ(shownAt(41, 42), 15);  // the body
    EXPECT_EQ(shownAt(44, 45), 15);  // drawn over the surface's pixel
    EXPECT_FALSE(tracker.hasChanges(*surface, at40));
    EXPECT_EQ(present(at40), Tiles{});

    const pf::PointerImage at200{true, 200, 100};
    EXPECT_TRUE(tracker.hasChanges(*surface, at200));
    EXPECT_EQ(present(at200), (Tiles{tileAt(40, 40), tileAt(200, 100)}));
    EXPECT_EQ(shownAt(40, 40), 0);  // the surface's black again
    EXPECT_EQ(shownAt(44, 45), 6);
    EXPECT_EQ(shownAt(200, 100), 0);
    EXPECT_EQ(shownAt(201, 102), 15);

    EXPECT_TRUE(tracker.hasChanges(*surface, {}));
    EXPECT_EQ(present({}), Tiles{tileAt(200, 100)});  // hidden
    EXPECT_EQ(shownAt(201, 102), 0);
}

TEST_F(TileTrackerTest, APointerAcrossATileCornerSendsEveryTileItShowsIn) {
    // The arrow is 11 × 16 pixels from its tip; a tile under only its
    // transparent part shows no change.
    pf::fillBox(*surface, 0, 0, pf::kScreenWidth - 1, pf::kScreenHeight - 1, 1);  // the outline shows too
    present();
    struct Case {
        int x, y;
        Tiles tiles;
    };
    for (const Case& c : {Case{25, 20, {0, 1, 20, 21}}, Case{21, 16, {0}}, Case{22, 16, {0, 1}},
                          Case{22, 17, {0, 1, 20}},
                          Case{635, 470, {tileAt(635, 470)}}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(present({true, c.x, c.y}), c.tiles);
        present({});
    }
}

TEST_F(TileTrackerTest, APointerThatMovesTwiceBetweenPresentsLeavesNoTrace) {
    present({true, 100, 100});
    tracker.markPointer({true, 300, 300});  // held back
    EXPECT_EQ(present({true, 500, 400}), (Tiles{tileAt(100, 100), tileAt(500, 400)}));
    EXPECT_EQ(shownAt(101, 102), 0);
    EXPECT_EQ(shownAt(301, 302), 0);
}

TEST_F(TileTrackerTest, AfterTheWindowLostItsPictureEveryTileIsSentWhole) {
    surface->put(5, 5, 3);
    tracker.markWindowLost();
    EXPECT_TRUE(tracker.hasChanges(*surface, {}));
    const std::vector<Box> boxes = presentBoxes();
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(pf::TileTracker::kTilesAcross * pf::TileTracker::kTilesDown));
    EXPECT_EQ(boxes.front(), (Box{0, 0, 0, 32, 32}));
    EXPECT_EQ(boxes.back(), (Box{tileAt(639, 479), 608, 448, 32, 32}));
    EXPECT_EQ(present(), Tiles{});
}

}  // namespace
