// Print Screen on a printable screen: the recorded drawing, the text grid
// and the surface laid out as one landscape page.
#include <string>
#include <vector>

#include "platform/paper_size.h"
#include "platform/platform_state.h"
#include "platform/screen.h"
#include "platform/screen_page_layout.h"

namespace kestravo::platform {

using detail::state;

namespace {

std::vector<ScreenTextCell> printedCells() {
    auto& s = state();
    std::vector<ScreenTextCell> cells;
    for (int row = 1; row <= s.rows; ++row)
        for (int column = 1; column <= detail::kColumns; ++column)
            if (const detail::Cell& c = s.cells[row][column]; c.ch != 0) cells.push_back({row, column, c.ch, c.colour});
    return cells;
}

}  // namespace

PrintDocument printableScreenPage() {
    auto& s = state();
    return layOutScreenPage(s.recording, s.surface, printedCells(), s.cellHeight, systemPaperSize(),
                            "Kestravo drafting drawing");
}

bool printScreen() {
    if (!screenIsPrintable()) return false;
    return state().backend->capturePrintDocument(printableScreenPage());
}

}  // namespace kestravo::platform
