// A recorded screen laid out as one landscape page of the paper: the
// 640 × 480 screen scaled to fill the page inside a quarter-inch margin,
// square pixels kept, centred. Lines, boxes, circles and arcs become strokes
// one pixel wide along their geometry; filled boxes become filled boxes; what
// flood fills and single pixels painted becomes a crisp image beneath them;
// the text grid becomes text runs at its cells. Colours go through the paper
// palette; strokes in screen black erase, so they paint the paper's white.
//
// Pure: recording, surface and text cells in, a page description out.
#pragma once

#include <string>
#include <vector>

#include "platform/layout/page_description.h"
#include "platform/raster/screen_recording.h"
#include "platform/raster/surface.h"

namespace kestravo::platform {

constexpr double kScreenPageMargin = 18.0;  // points on every side of the screen's image

struct ScreenPageGeometry {
    double originX = 0, originY = 0;  // the screen's top left corner on the page, points
    double pixel = 0;                 // the side of one screen pixel, points
};

// Where the screen stands on a landscape page of this paper.
ScreenPageGeometry screenPageGeometry(const PaperSize& paper);

PrintDocument layOutScreenPage(const ScreenRecording& recording, const Surface& surface,
                               const std::vector<ScreenTextCell>& cells, int cellHeight, const PaperSize& paper,
                               const std::string& title);

}  // namespace kestravo::platform
