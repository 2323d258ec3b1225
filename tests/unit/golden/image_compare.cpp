#include "unit/golden/image_compare.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

namespace kestravo::testing {
namespace {

namespace pf = platform;

bool ignoredAt(std::span<const Rect> ignored, int x, int y) {
    for (const Rect& box : ignored)
        if (box.contains(x, y)) return true;
    return false;
}

void widenBox(Rect& box, int x, int y, bool first) {
    if (first) {
        box = {x, y, x, y};
        return;
    }
    if (x < box.x1) box.x1 = x;
    if (x > box.x2) box.x2 = x;
    if (y > box.y2) box.y2 = y;  // reading order: y never falls
}

// The box's outline kDiffBoxMargin outside it; sides beyond the picture are left out.
void drawBox(pf::PaletteImage& picture, const Rect& box) {
    const int x1 = box.x1 - kDiffBoxMargin, y1 = box.y1 - kDiffBoxMargin;
    const int x2 = box.x2 + kDiffBoxMargin, y2 = box.y2 + kDiffBoxMargin;
    const auto plot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
        picture.indices[static_cast<std::size_t>(y) * picture.width + x] = kDiffBox;
    };
    for (int x = x1; x <= x2; ++x) plot(x, y1), plot(x, y2);
    for (int y = y1; y <= y2; ++y) plot(x1, y), plot(x2, y);
}

// The one comparison: SAME(i) tells whether pixel i matches, BLANK(i)
// whether the reference shows background there.
template <class Same, class Blank>
ImageDifference differenceOf(int width, int height, std::span<const Rect> ignored, Same same, Blank blank) {
    ImageDifference d;
    d.picture = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            std::uint8_t& mark = d.picture.indices[i];
            if (ignoredAt(ignored, x, y)) {
                mark = kDiffIgnored;
            } else if (same(i)) {
                mark = blank(i) ? kDiffBackground : kDiffInk;
            } else {
                mark = kDiffDiffering;
                widenBox(d.box, x, y, d.pixels == 0);
                if (d.pixels++ == 0) d.firstX = x, d.firstY = y;
            }
        }
    if (d.pixels > 0) drawBox(d.picture, d.box);
    return d;
}

std::string writeDiff(const std::string& referencePath, const ImageDifference& d) {
    std::string failure = pf::writePalettePng(d.picture, mismatchPicturePath(referencePath, "-diff"));
    if (failure.empty() && d.pixels > 0)
        failure = pf::writePalettePng(zoomedDifference(d), mismatchPicturePath(referencePath, "-zoom"));
    return failure;
}

// One side of the crop: the box's extent with its margin, at least
// kZoomMinSide, moved inside [0, size).
std::pair<int, int> cropSpan(int low, int high, int size) {
    int from = low - kDiffBoxMargin - 1, to = high + kDiffBoxMargin + 1;
    if (to - from + 1 < kZoomMinSide) {
        const int centre = (from + to) / 2;
        from = centre - kZoomMinSide / 2;
        to = from + kZoomMinSide - 1;
    }
    if (to - from + 1 > size) return {0, size - 1};
    if (from < 0) to -= from, from = 0;
    if (to >= size) from -= to - (size - 1), to = size - 1;
    return {from, to};
}

}  // namespace

ImageDifference compareImages(const pf::PaletteImage& reference, const pf::PaletteImage& actual,
                              std::span<const Rect> ignored) {
    return differenceOf(
        reference.width, reference.height, ignored,
        [&](std::size_t i) { return reference.indices[i] == actual.indices[i]; },
        [&](std::size_t i) { return reference.indices[i] == 0; });
}

ImageDifference compareImages(const pf::RgbImage& reference, const pf::RgbImage& actual, std::span<const Rect> ignored) {
    const auto at = [](const pf::RgbImage& image, std::size_t i) { return &image.rgb[i * 3]; };
    return differenceOf(
        reference.width, reference.height, ignored,
        [&](std::size_t i) {
            const std::uint8_t *r = at(reference, i), *a = at(actual, i);
            return r[0] == a[0] && r[1] == a[1] && r[2] == a[2];
        },
        [&](std::size_t i) {
            const std::uint8_t* r = at(reference, i);
            return (r[0] | r[1] | r[2]) == 0;
        });
}

std::string whereTheyDiffer(const ImageDifference& d) {
    std::ostringstream out;
    out << d.pixels << (d.pixels == 1 ? " pixel differs" : " pixels differ") << ", the first at (" << d.firstX
        << ", " << d.firstY << "), all within (" << d.box.x1 << ", " << d.box.y1 << ") – (" << d.box.x2 << ", "
        << d.box.y2 << ")";
    return out.str();
}

pf::PaletteImage zoomedDifference(const ImageDifference& d) {
    if (d.pixels == 0 || d.picture.width == 0) return {};
    const auto [x1, x2] = cropSpan(d.box.x1, d.box.x2, d.picture.width);
    const auto [y1, y2] = cropSpan(d.box.y1, d.box.y2, d.picture.height);
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    const int scale = std::max(1, std::min({kZoomMaxScale, kZoomMaxSize / width, kZoomMaxSize / height}));
    pf::PaletteImage zoom{width * scale, height * scale,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(width) * scale * height * scale)};
    for (int y = 0; y < zoom.height; ++y)
        for (int x = 0; x < zoom.width; ++x)
            zoom.indices[static_cast<std::size_t>(y) * zoom.width + x] =
                d.picture.indices[static_cast<std::size_t>(y1 + y / scale) * d.picture.width + x1 + x / scale];
    return zoom;
}

std::string mismatchPicturePath(const std::string& referencePath, const std::string& suffix) {
    const std::string ending = ".png";
    const bool png = referencePath.size() >= ending.size() &&
                     referencePath.compare(referencePath.size() - ending.size(), ending.size(), ending) == 0;
    return (png ? referencePath.substr(0, referencePath.size() - ending.size()) : referencePath) + suffix + ending;
}

std::string writeMismatchPictures(const std::string& referencePath, const pf::PaletteImage& actual,
                                  const ImageDifference& d) {
    const std::string failure = pf::writePalettePng(actual, mismatchPicturePath(referencePath, "-ACTUAL"));
    return failure.empty() ? writeDiff(referencePath, d) : failure;
}

std::string writeMismatchPictures(const std::string& referencePath, const pf::RgbImage& actual,
                                  const ImageDifference& d) {
    const std::string failure = pf::writePng(actual, mismatchPicturePath(referencePath, "-ACTUAL"));
    return failure.empty() ? writeDiff(referencePath, d) : failure;
}

void removeMismatchPictures(const std::string& referencePath) {
    std::remove(mismatchPicturePath(referencePath, "-ACTUAL").c_str());
    std::remove(mismatchPicturePath(referencePath, "-diff").c_str());
    std::remove(mismatchPicturePath(referencePath, "-zoom").c_str());
}

}  // namespace kestravo::testing
