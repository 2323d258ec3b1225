/*
 * Takes the current surface as a palette picture and either records it as the golden or checks it
 * against the golden on disk. Recording is looked at first and skips the comparison. A missing
 * golden and one of another size are settled before compareImages, which needs two pictures of one
 * size. Failures are added as non-fatal ones, so the calling test goes on after them.
 */
#include "unit/golden/screen_golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/image/png_image.h"
#include "platform/runtime/screen.h"
#include "unit/golden/image_compare.h"

namespace kestravo::testing {
namespace {

namespace pf = platform;

// Unset, empty and exactly "0" mean no; other values, even "no", mean yes.
bool recording() {
    const char* value = std::getenv("KESTRAVO_RECORD_GOLDENS");
    return value && *value && std::string(value) != "0";
}

void write(const pf::PaletteImage& image, const std::string& path) {
    const std::string failure = pf::writePalettePng(image, path);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

// Call it only when something differs: without differences firstX and firstY are -1 and the index
// below would lie outside the picture.
std::string describe(const std::string& path, const ImageDifference& d, const pf::PaletteImage& golden,
                     const pf::PaletteImage& actual) {
    const std::size_t i = static_cast<std::size_t>(d.firstY) * golden.width + d.firstX;
    std::ostringstream out;
    out << "the screen differs from the golden " << path << " in " << d.pixels << " pixels; the first at ("
        << d.firstX << ", " << d.firstY << ") is colour " << int{actual.indices[i]} << " instead of "
        << int{golden.indices[i]} << "; " << whereTheyDiffer(d) << ". See " << mismatchPicturePath(path, "-ACTUAL")
        << " and " << mismatchPicturePath(path, "-diff")
        << " (boxed); re-record with scripts/record-goldens only if the new screen is right.";
    return out.str();
}

}  // namespace

void expectScreenMatchesGolden(const std::string& goldenName, const std::string& folder) {
    const std::string path = folder + "/" + goldenName + ".png";
    const pf::PaletteImage actual = pf::surfaceToPalette(pf::surface());
    if (recording()) {
        write(actual, path);
        removeMismatchPictures(path);
        return;
    }
    const std::optional<pf::PaletteImage> golden = pf::readPalettePng(path);
    if (!golden) {
        write(actual, path);
        ADD_FAILURE() << "no readable golden " << path
                      << "; the screen is written there now: look at it, and commit it if it is right";
        return;
    }
    if (golden->width != actual.width || golden->height != actual.height) {
        // Removal comes first because it would also delete the new ACTUAL picture. It clears a
        // diff from an earlier mismatch, which this branch does not replace.
        removeMismatchPictures(path);
        write(actual, mismatchPicturePath(path, "-ACTUAL"));
        ADD_FAILURE() << "the golden " << path << " is " << golden->width << " x " << golden->height
                      << ", the screen " << actual.width << " x " << actual.height;
        return;
    }
    const ImageDifference d = compareImages(*golden, actual);
    if (d.pixels == 0) {
        removeMismatchPictures(path);
        return;
    }
    // A picture that cannot be written is a failure of its own; the mismatch is still reported
    // after it.
    if (const std::string failure = writeMismatchPictures(path, actual, d); !failure.empty()) ADD_FAILURE() << failure;
    ADD_FAILURE() << describe(path, d, *golden, actual);
}

}  // namespace kestravo::testing
