// Two pictures of one screen compared pixel by pixel. The screen goldens
// and the real-window tool (e2e_tool compare) both use it, so a mismatch is
// told and pictured the same way everywhere: REF-ACTUAL.png (the picture
// now) and REF-diff.png beside the reference REF.png, the diff showing the
// reference dimmed (background black, anything drawn dark grey), every
// differing pixel light magenta, ignored boxes blue, and a yellow box drawn
// a few pixels outside all the differences, so that even a single pixel
// stands out; and REF-zoom.png, the diff's box and its surroundings
// enlarged, so that a difference of a pixel or two can be read.
#pragma once

#include <span>
#include <string>

#include "platform/image/png_image.h"
#include "shared/rect.h"

namespace kestravo::testing {

// Palette colours of the diff picture.
constexpr int kDiffBackground = 0, kDiffInk = 8, kDiffDiffering = 13, kDiffIgnored = 1, kDiffBox = 14;
// How far outside the differing pixels the box is drawn.
constexpr int kDiffBoxMargin = 3;
// The enlarged crop: at least this many pixels each way around the box's
// centre, each shown as a square of up to kZoomMaxScale pixels, as large as
// fits in kZoomMaxSize pixels each way.
constexpr int kZoomMinSide = 32, kZoomMaxScale = 8, kZoomMaxSize = 640;

struct ImageDifference {
    long pixels = 0;               // differing pixels outside the ignored boxes
    int firstX = -1, firstY = -1;  // the first of them in reading order
    Rect box{0, 0, -1, -1};        // the smallest box holding all of them
    platform::PaletteImage picture;
};

// Both pictures must be of one size.
ImageDifference compareImages(const platform::PaletteImage& reference, const platform::PaletteImage& actual,
                              std::span<const Rect> ignored = {});
ImageDifference compareImages(const platform::RgbImage& reference, const platform::RgbImage& actual,
                              std::span<const Rect> ignored = {});

// "N pixels differ, the first at (x, y), all within (x1, y1) – (x2, y2)".
std::string whereTheyDiffer(const ImageDifference& difference);

// REF-ACTUAL.png for SUFFIX "-ACTUAL" beside REF.png.
std::string mismatchPicturePath(const std::string& referencePath, const std::string& suffix);
// The diff's box with its margin (at least kZoomMinSide a side, kept within
// the picture), enlarged by the largest whole factor up to kZoomMaxScale
// that fits kZoomMaxSize; an empty picture when nothing differs.
platform::PaletteImage zoomedDifference(const ImageDifference& difference);
// Writes REF-ACTUAL.png, REF-diff.png and REF-zoom.png; "" or why one could
// not be written.
std::string writeMismatchPictures(const std::string& referencePath, const platform::PaletteImage& actual,
                                  const ImageDifference& difference);
std::string writeMismatchPictures(const std::string& referencePath, const platform::RgbImage& actual,
                                  const ImageDifference& difference);
// Removes what an earlier mismatch with REF.png wrote.
void removeMismatchPictures(const std::string& referencePath);

}  // namespace kestravo::testing
