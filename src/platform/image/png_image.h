// PNG files of the surface: the screen dump of Print Screen, reading one
// back to compare screens, and 4-bit palette pictures of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

namespace kestravo::platform {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width × height × 3
};

// A picture in the 16 colours of kPalette: one palette index per pixel.
struct PaletteImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;  // width × height, each 0 to 15
};

RgbImage surfaceToRgb(const Surface& surface);
PaletteImage surfaceToPalette(const Surface& surface);
// The PNG codec (libpng on the desktop, png_image_wasm.cpp in the web
// build): a PNG file's bytes ("" if encoding failed), and reading one.
std::string encodePng(const RgbImage& image);
std::string encodePalettePng(const PaletteImage& image);  // 4 bits, kPalette as its palette
// Saves the file whole or not at all; returns "" on success, or the reason.
std::string writePng(const RgbImage& image, const std::string& path);
std::optional<RgbImage> readPng(const std::string& path);
// A 4-bit palette PNG with kPalette as its palette, saved whole or not at
// all. Returns "" on success, or the reason it failed.
std::string writePalettePng(const PaletteImage& image, const std::string& path);
// Any PNG whose every pixel is one of kPalette's colours; nothing when the
// file cannot be read or holds another colour.
std::optional<PaletteImage> readPalettePng(const std::string& path);
}  // namespace kestravo::platform
