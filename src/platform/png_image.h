// PNG files of the surface: the screen dump of Print Screen, and reading one
// back to compare screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace kestravo::platform {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width × height × 3
};

RgbImage surfaceToRgb(const Surface& surface);
// Returns "" on success, or the reason it failed.
std::string writePng(const RgbImage& image, const std::string& path);
std::optional<RgbImage> readPng(const std::string& path);
// The first free kestravo-screen-NNN.png in the working directory.
std::string nextScreenDumpName();

}  // namespace kestravo::platform
