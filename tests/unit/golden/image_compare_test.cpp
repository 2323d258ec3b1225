// The picture comparison of the goldens and the real-window tool: which
// pixels differ, where, and how the diff picture shows them.
#include "unit/golden/image_compare.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace kestravo::testing {
namespace {

namespace pf = platform;
namespace fs = std::filesystem;

// Valid coordinates run from (0, 0) to (23, 15), 384 pixels in all; "the corners" below uses both
// ends.
constexpr int kWidth = 24, kHeight = 16;

// A small picture: background with a filled box of colour 4 at (4, 4) – (9, 7).
pf::PaletteImage sample() {
    // One byte a pixel, row after row, so (x, y) lies at y * 24 + x. The tests below change pixels
    // by that same formula.
    pf::PaletteImage image{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight, 0)};
    for (int y = 4; y <= 7; ++y)
        for (int x = 4; x <= 9; ++x) image.indices[y * kWidth + x] = 4;
    return image;
}

// Gives the same picture in the form the RgbImage overloads take: three bytes a pixel in the same
// row order, so both overloads can be held to one expected result.
pf::RgbImage inRgb(const pf::PaletteImage& image) {
    pf::RgbImage rgb{image.width, image.height, {}};
    for (std::uint8_t index : image.indices) {
        // Bits 23 to 16 of the palette entry go first, then 15 to 8, then 7 to 0; the casts keep
        // the low eight bits of each shift.
        const std::uint32_t colour = pf::kPalette[index];
        rgb.rgb.push_back(static_cast<std::uint8_t>(colour >> 16));
        rgb.rgb.push_back(static_cast<std::uint8_t>(colour >> 8));
        rgb.rgb.push_back(static_cast<std::uint8_t>(colour));
    }
    return rgb;
}

// Returns int so that a failed expectation prints a colour number rather than a character. Nothing
// checks the range: x and y must lie within the picture.
int at(const pf::PaletteImage& image, int x, int y) { return image.indices[y * image.width + x]; }

// Runs one table through both overloads: the palette result is checked against the numbers in the
// case, the RGB result against the palette one.
TEST(ImageCompare, CountsTheDifferingPixelsOutsideTheIgnoredBoxesAndBoxesThem) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed;
        std::vector<Rect> ignored;
        long pixels;
        int firstX, firstY;
        Rect box;
    };
    // In "two far apart" (20, 2) comes first because row 2 precedes row 12, though its x is
    // larger; the box takes its left side from one pixel and its top from the other. Ignored boxes
    // include their edges: (1, 12) is the bottom right corner of {0, 12, 1, 12} and is still left
    // out. With nothing left to count, the fields keep their defaults of -1 and {0, 0, -1, -1}.
    const Case cases[] = {
        {"one pixel", {{5, 5}}, {}, 1, 5, 5, {5, 5, 5, 5}},
        {"two far apart", {{20, 2}, {1, 12}}, {}, 2, 20, 2, {1, 2, 20, 12}},
        {"the first in reading order", {{3, 9}, {15, 6}, {8, 6}}, {}, 3, 8, 6, {3, 6, 15, 9}},
        {"one ignored", {{20, 2}, {1, 12}}, {{18, 0, 23, 3}}, 1, 1, 12, {1, 12, 1, 12}},
        {"all ignored", {{20, 2}, {1, 12}}, {{18, 0, 23, 3}, {0, 12, 1, 12}}, 0, -1, -1, {0, 0, -1, -1}},
        {"the corners", {{0, 0}, {23, 15}}, {}, 2, 0, 0, {0, 0, 23, 15}},
    };
    for (const Case& c : cases) {
        pf::PaletteImage actual = sample();
        // Colour 14 is neither the background 0 nor the box's 4, so a changed pixel differs
        // wherever it falls.
        for (auto [x, y] : c.changed) actual.indices[y * kWidth + x] = 14;
        const ImageDifference d = compareImages(sample(), actual, c.ignored);
        EXPECT_EQ(d.pixels, c.pixels) << c.what;
        EXPECT_EQ(d.firstX, c.firstX) << c.what;
        EXPECT_EQ(d.firstY, c.firstY) << c.what;
        EXPECT_EQ(d.box.x1, c.box.x1) << c.what;
        EXPECT_EQ(d.box.y1, c.box.y1) << c.what;
        EXPECT_EQ(d.box.x2, c.box.x2) << c.what;
        EXPECT_EQ(d.box.y2, c.box.y2) << c.what;
        // Colour pictures of the same screens differ in the same pixels.
        const ImageDifference rgb = compareImages(inRgb(sample()), inRgb(actual), c.ignored);
        EXPECT_EQ(rgb.pixels, d.pixels) << c.what;
        // Equal indices mean that the RGB overload must also dim the reference to the same two
        // colours, not just find the same pixels.
        EXPECT_EQ(rgb.picture.indices, d.picture.indices) << c.what;
    }
}

TEST(ImageCompare, TheDiffShowsTheReferenceDimmedTheDifferencesAndABoxOutsideThem) {
    pf::PaletteImage actual = sample();
    actual.indices[5 * kWidth + 12] = 2;  // beside the box of colour 4
    // Nothing differs in this box, so the blue at (21, 1) shows that the whole ignored box is
    // marked and not just differences within it. It lies clear of the yellow box, which ends at x
    // 15.
    const Rect ignored[] = {{20, 0, 23, 1}};
    const ImageDifference d = compareImages(sample(), actual, ignored);
    ASSERT_EQ(d.picture.width, kWidth);
    ASSERT_EQ(d.picture.height, kHeight);
    EXPECT_EQ(at(d.picture, 12, 5), kDiffDiffering);
    EXPECT_EQ(at(d.picture, 5, 5), kDiffInk);
    EXPECT_EQ(at(d.picture, 0, 15), kDiffBackground);
    EXPECT_EQ(at(d.picture, 21, 1), kDiffIgnored);
    // The box runs kDiffBoxMargin outside the one pixel: (9, 2) – (15, 8),
    // over whatever the reference shows there.
    for (int i = 0; i <= 6; ++i) {
        // A side is 7 pixels long: the differing one and 3 on either hand. The left side at x 9
        // runs over the last column of the colour 4 box in rows 4 to 7, so yellow has to win over
        // dark grey there.
        EXPECT_EQ(at(d.picture, 9 + i, 2), kDiffBox) << "top " << i;
        EXPECT_EQ(at(d.picture, 9 + i, 8), kDiffBox) << "bottom " << i;
        EXPECT_EQ(at(d.picture, 9, 2 + i), kDiffBox) << "left " << i;
        EXPECT_EQ(at(d.picture, 15, 2 + i), kDiffBox) << "right " << i;
    }
    // One step in from the corner (9, 2): the box is an outline one pixel thick, not a filled
    // area.
    EXPECT_EQ(at(d.picture, 10, 3), kDiffBackground);  // inside the box, not on it
    EXPECT_EQ(at(d.picture, 16, 5), kDiffBackground);
    // Just left of the outline and still in the reference's box, x 4 to 9, so the dimmed drawing
    // goes on right up to the yellow line.
    EXPECT_EQ(at(d.picture, 8, 5), kDiffInk);
}

// Around (0, 0) the box would run from (-3, -3) to (3, 3). The right side at x 3 and the bottom at
// y 3 are within the picture and are drawn from 0 to 3.
TEST(ImageCompare, ABoxAtTheEdgeLeavesOutTheSidesBeyondThePicture) {
    pf::PaletteImage actual = sample();
    actual.indices[0] = 9;
    const ImageDifference d = compareImages(sample(), actual);
    EXPECT_EQ(at(d.picture, 0, 0), kDiffDiffering);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(at(d.picture, i, 3), kDiffBox) << i;
        EXPECT_EQ(at(d.picture, 3, i), kDiffBox) << i;
    }
    // Moving the outer sides to the picture's edge would colour these two pixels yellow and could
    // cover the differing pixel itself. They stay background, so such sides are dropped rather
    // than moved.
    EXPECT_EQ(at(d.picture, 1, 0), kDiffBackground);
    EXPECT_EQ(at(d.picture, 0, 1), kDiffBackground);
}

TEST(ImageCompare, AMatchHasNoBoxAndNoMarks) {
    const ImageDifference d = compareImages(sample(), sample());
    EXPECT_EQ(d.pixels, 0);
    // Rules out magenta, blue and yellow alike: with no differences and no ignored boxes the
    // picture is the dimmed reference alone.
    for (std::uint8_t mark : d.picture.indices) EXPECT_TRUE(mark == kDiffBackground || mark == kDiffInk);
}

TEST(ImageCompare, TellsTheCountTheFirstPixelAndTheBox) {
    pf::PaletteImage actual = sample();
    // Index 2 * 24 + 20 = 68 is (20, 2). A single difference also tests the singular wording,
    // "pixel differs".
    actual.indices[2 * kWidth + 20] = 1;
    EXPECT_EQ(whereTheyDiffer(compareImages(sample(), actual)),
              "1 pixel differs, the first at (20, 2), all within (20, 2) – (20, 2)");
    // The first change stays in place, so this makes two. (1, 12) comes later in reading order and
    // leaves the first pixel as it was, but stretches the box left to 1 and down to 12.
    actual.indices[12 * kWidth + 1] = 1;
    EXPECT_EQ(whereTheyDiffer(compareImages(sample(), actual)),
              "2 pixels differ, the first at (20, 2), all within (1, 2) – (20, 12)");
}

// One differing pixel in a screen-sized picture: the crop is kZoomMinSide a
// side around it, each pixel a square of kZoomMaxScale, the differing one
// light magenta at the crop's place of it; near an edge the crop moves
// inside the picture rather than shrinking.
TEST(ImageCompare, TheZoomEnlargesTheBoxAroundTheDifferences) {
    // The centred crop starts 16 before the pixel, half of kZoomMinSide. At (639, 479) that would
    // run past the picture, so the crop starts at 640 - 32 = 608 and 480 - 32 = 448 instead.
    struct Case {
        int x, y;
        int cropX, cropY;  // the crop's top left corner in the picture
    } cases[] = {{320, 240, 320 - 16, 240 - 16}, {0, 0, 0, 0}, {639, 479, 640 - 32, 480 - 32}};
    for (const Case& c : cases) {
        pf::PaletteImage reference{640, 480, std::vector<std::uint8_t>(640 * 480, 0)};
        pf::PaletteImage actual = reference;
        actual.indices[static_cast<std::size_t>(c.y) * 640 + c.x] = 12;
        const pf::PaletteImage zoom = zoomedDifference(compareImages(reference, actual));
        // 32 pixels at 8 each give 256 a side. A factor of 20 would still fit in 640, so here
        // kZoomMaxScale sets the limit. These are assertions because the indexing below relies on
        // the size.
        ASSERT_EQ(zoom.width, kZoomMinSide * kZoomMaxScale) << c.x;
        ASSERT_EQ(zoom.height, kZoomMinSide * kZoomMaxScale) << c.x;
        // Where the pixel's square begins in the enlarged picture: (320 - 304) * 8 = 128 for the
        // middle case, (639 - 608) * 8 = 248 for the right edge.
        const int zx = (c.x - c.cropX) * kZoomMaxScale, zy = (c.y - c.cropY) * kZoomMaxScale;
        // The square's first and last pixel, at opposite corners. For the right edge 248 + 7 = 255
        // is the last column of the zoom.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {kZoomMaxScale - 1, kZoomMaxScale - 1}})
            EXPECT_EQ(zoom.indices[static_cast<std::size_t>(zy + dy) * zoom.width + zx + dx], kDiffDiffering) << c.x;
    }
    // A large difference is shown whole, with its margin, at the factor that
    // fits: here 1.
    pf::PaletteImage reference{640, 480, std::vector<std::uint8_t>(640 * 480, 0)};
    pf::PaletteImage actual = reference;
    // Differences at (10, 10) and (600, 400), which make a box of 591 by 391.
    actual.indices[10 * 640 + 10] = actual.indices[400 * 640 + 600] = 12;
    const pf::PaletteImage wide = zoomedDifference(compareImages(reference, actual));
    // One pixel more than the box's own margin, so the yellow line has a pixel of surroundings
    // outside it. The crop is then 599 by 399, and a factor of 2 would exceed 640.
    const int margin = kDiffBoxMargin + 1;
    EXPECT_EQ(wide.width, 600 - 10 + 1 + 2 * margin);
    EXPECT_EQ(wide.height, 400 - 10 + 1 + 2 * margin);
}

TEST(ImageCompare, MismatchPicturesLieBesideTheReferenceAndGoAgain) {
    // The suffix goes before the extension; a name without ".png", as in the next line, gets the
    // extension added after the suffix.
    EXPECT_EQ(mismatchPicturePath("/a/b/expected-1.png", "-ACTUAL"), "/a/b/expected-1-ACTUAL.png");
    EXPECT_EQ(mismatchPicturePath("shot", "-diff"), "shot-diff.png");

    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("kestravo-compare-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string reference = (folder / "screen.png").string();
    pf::PaletteImage actual = sample();
    actual.indices[3] = 12;
    const pf::RgbImage rgb = inRgb(actual);
    // Goes through the RGB overloads, so the actual picture is saved in full colour while the diff
    // and the zoom are palette pictures. That is why the files are read back with two different
    // readers.
    const ImageDifference d = compareImages(inRgb(sample()), rgb);
    EXPECT_EQ(writeMismatchPictures(reference, rgb, d), "");
    const auto written = pf::readPng((folder / "screen-ACTUAL.png").string());
    const auto diff = pf::readPalettePng((folder / "screen-diff.png").string());
    ASSERT_TRUE(written && diff);
    EXPECT_EQ(written->rgb, rgb.rgb);
    EXPECT_EQ(diff->indices, d.picture.indices);
    const auto zoom = pf::readPalettePng((folder / "screen-zoom.png").string());
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->indices, zoomedDifference(d).indices);
    // The reference was never written here: removal works from its path alone.
    removeMismatchPictures(reference);
    EXPECT_FALSE(fs::exists(folder / "screen-ACTUAL.png"));
    EXPECT_FALSE(fs::exists(folder / "screen-diff.png"));
    EXPECT_FALSE(fs::exists(folder / "screen-zoom.png"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kestravo::testing
