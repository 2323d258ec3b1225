// The surface as a true-colour or a palette picture, and the PNG files made
// of them: the parts that need no particular PNG codec.
#include "platform/image/png_image.h"

#include "platform/os/job_delivery.h"

namespace kestravo::platform {

RgbImage surfaceToRgb(const Surface& s) {
    RgbImage img{kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(kScreenWidth * kScreenHeight * 3)};
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
        const std::uint32_t c = kPalette[s.pixels[i] & 15];
        img.rgb[3 * i] = static_cast<std::uint8_t>(c >> 16);
        img.rgb[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        img.rgb[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
    return img;
}

PaletteImage surfaceToPalette(const Surface& s) {
    return {kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(s.pixels.begin(), s.pixels.end())};
}

namespace {

// Saves the encoded bytes whole or not at all.
std::string savePng(const std::string& bytes, const std::string& path) {
    if (bytes.empty()) return path + ": could not encode the image";
    return saveWholeFile(path, bytes, DeviceWait{});
}

// The palette index of a colour, or -1 for a colour outside the palette.
int paletteIndexOf(const std::uint8_t* rgb) {
    const std::uint32_t c = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    for (int i = 0; i < 16; ++i)
        if (kPalette[i] == c) return i;
    return -1;
}

}  // namespace

std::string writePng(const RgbImage& img, const std::string& path) { return savePng(encodePng(img), path); }

std::string writePalettePng(const PaletteImage& img, const std::string& path) {
    return savePng(encodePalettePng(img), path);
}

std::optional<PaletteImage> readPalettePng(const std::string& path) {
    const std::optional<RgbImage> rgb = readPng(path);
    if (!rgb) return std::nullopt;
    PaletteImage out{rgb->width, rgb->height, std::vector<std::uint8_t>(static_cast<std::size_t>(rgb->width) * rgb->height)};
    for (std::size_t i = 0; i < out.indices.size(); ++i) {
        const int index = paletteIndexOf(&rgb->rgb[3 * i]);
        if (index < 0) return std::nullopt;
        out.indices[i] = static_cast<std::uint8_t>(index);
    }
    return out;
}

}  // namespace kestravo::platform
