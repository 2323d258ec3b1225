// What a printable screen drew since it began (the drafting drawing), kept
// so that Print Screen can print it as a vector page: the shapes in drawing
// order, and the pixels that fills and single pixels painted, which have no
// shape of their own. The text comes from the text grid itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace kestravo::platform {

struct RecordedShape {
    enum class Kind { Line, Box, FilledBox, Arc };
    Kind kind = Kind::Line;
    int colour = 0;  // screen palette index
    // Line, Box, FilledBox: surface pixels, both ends included.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Arc (a whole ellipse sweeps 0 to 2π): as the rasterizer takes them,
    // surface pixels and radians, anticlockwise, end < start passing through 0.
    float cx = 0, cy = 0, r = 0, start = 0, end = 0, aspect = 1;
};

struct ScreenRecording {
    bool active = false;
    std::vector<RecordedShape> shapes;
    // kScreenWidth × kScreenHeight, row by row: 1 where a flood fill or a
    // single pixel painted; what the pixel shows now is on the surface.
    std::vector<std::uint8_t> paintedPixels;

    void start() {
        active = true;
        shapes.clear();
        paintedPixels.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    }
    void stop() {
        active = false;
        shapes.clear();
        paintedPixels.clear();
    }
};

// One character of the text grid, as last printed there.
struct ScreenTextCell {
    int row = 0, column = 0;  // from 1
    char32_t character = 0;
    int colour = 0;           // screen palette index
};

}  // namespace kestravo::platform
