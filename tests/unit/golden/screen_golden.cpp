#include "unit/golden/screen_golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/image/png_image.h"
#include "platform/runtime/screen.h"

namespace kestravo::testing {
namespace {

namespace pf = platform;

constexpr int kSameBackground = 0, kSameInk = 8, kDiffering = 13;

bool recording() {
    const char* value = std::getenv("KESTRAVO_RECORD_GOLDENS");
    return value && *value && std::string(value) != "0";
}

std::string goldenPath(const std::string& name, const std::string& suffix = "") { return name + suffix + ".png"; }

void write(const pf::PaletteImage& image, const std::string& path) {
    const std::string failure = pf::writePalettePng(image, path);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

void removeLeftovers(const std::string& name) {
    std::remove(goldenPath(name, "-ACTUAL").c_str());
    std::remove(goldenPath(name, "-diff").c_str());
}

struct Difference {
    long pixels = 0;
    int firstX = -1, firstY = -1;
    pf::PaletteImage picture;  // the golden dimmed, the differing pixels marked
};

Difference differenceOf(const pf::PaletteImage& golden, const pf::PaletteImage& actual) {
    Difference d;
    d.picture = golden;
    for (std::size_t i = 0; i < golden.indices.size(); ++i) {
        const bool same = golden.indices[i] == actual.indices[i];
        d.picture.indices[i] = same ? (golden.indices[i] == 0 ? kSameBackground : kSameInk) : kDiffering;
        if (same || d.pixels++ > 0) continue;
        d.firstX = static_cast<int>(i % golden.width);
        d.firstY = static_cast<int>(i / golden.width);
    }
    return d;
}

std::string describe(const std::string& name, const Difference& d, const pf::PaletteImage& golden,
                     const pf::PaletteImage& actual) {
    const std::size_t i = static_cast<std::size_t>(d.firstY) * golden.width + d.firstX;
    std::ostringstream out;
    out << "the screen differs from the golden " << goldenPath(name) << " in " << d.pixels
        << " pixels; the first at (" << d.firstX << ", " << d.firstY << ") is colour "
        << int{actual.indices[i]} << " instead of " << int{golden.indices[i]} << ". See "
        << goldenPath(name, "-ACTUAL") << " and " << goldenPath(name, "-diff")
        << "; re-record with scripts/record-goldens only if the new screen is right.";
    return out.str();
}

}  // namespace

void expectScreenMatchesGolden(const std::string& goldenName, const std::string& folder) {
    const std::string name = folder + "/" + goldenName;
    const pf::PaletteImage actual = pf::surfaceToPalette(pf::surface());
    if (recording()) {
        write(actual, goldenPath(name));
        removeLeftovers(name);
        return;
    }
    const std::optional<pf::PaletteImage> golden = pf::readPalettePng(goldenPath(name));
    if (!golden) {
        write(actual, goldenPath(name));
        ADD_FAILURE() << "no readable golden " << goldenPath(name)
                      << "; the screen is written there now: look at it, and commit it if it is right";
        return;
    }
    if (golden->width != actual.width || golden->height != actual.height) {
        write(actual, goldenPath(name, "-ACTUAL"));
        ADD_FAILURE() << "the golden " << goldenPath(name) << " is " << golden->width << " x " << golden->height
                      << ", the screen " << actual.width << " x " << actual.height;
        return;
    }
    const Difference d = differenceOf(*golden, actual);
    if (d.pixels == 0) {
        removeLeftovers(name);
        return;
    }
    write(actual, goldenPath(name, "-ACTUAL"));
    write(d.picture, goldenPath(name, "-diff"));
    ADD_FAILURE() << describe(name, d, *golden, actual);
}

}  // namespace kestravo::testing
