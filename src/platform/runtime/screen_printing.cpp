// Print Screen on a printable screen: the recorded drawing, the text grid
// and the surface laid out as one landscape page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/document_delivery.h"
#include "platform/os/job_delivery.h"
#include "platform/layout/paper_size.h"
#include "platform/runtime/platform_state.h"
#include "platform/runtime/screen.h"
#include "platform/os/printer_destination.h"
#include "platform/layout/screen_page_layout.h"
#include "platform/runtime/window_title.h"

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

bool printScreen(std::string_view dumpOutcome, bool dumpFailed) {
    if (!screenIsPrintable()) return false;
    const PrinterDestination destination = printerDestinationFromEnvironment();
    // A raw printer takes the line printer's bytes only; the screen has none.
    if (destination.takesPrinterBytes()) return false;
    PrintingNotice notice("the drawing");
    const Delivery delivery = deliverDocument(destination, printableScreenPage());
    if (delivery.failure.empty()) {
        if (delivery.where.empty()) {
            notice.clear();
            if (dumpFailed) showFailure(dumpOutcome);
        } else if (dumpFailed) {
            showFailure(std::string(dumpOutcome) + "; drawing printed to " + delivery.where);
        } else {
            const std::string before = dumpOutcome.empty() ? "drawing" : std::string(dumpOutcome) + " and";
            showOutcome(before + " printed to " + delivery.where);
        }
        return true;
    }
    showFailure((dumpOutcome.empty() ? "" : std::string(dumpOutcome) + "; ") + deviceMessage(delivery.failure));
    beep();
    return true;
}

}  // namespace kestravo::platform
