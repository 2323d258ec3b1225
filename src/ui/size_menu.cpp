#include "ui/size_menu.h"

#include <string>

#include "model/core_catalogue.h"
#include "platform/runtime/screen.h"
#include "shared/arrow_marks.h"
#include "shared/results_panel.h"
#include "shared/text_output.h"
#include "ui/main_screen.h"
#include "ui/menu_loop.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kListColumn = 4;
constexpr int kLabelColour = 8;
constexpr int kHighlightColour = 15;
constexpr int kLastPositionOnPage1 = 19;

int pageOf(int position) { return position <= kLastPositionOnPage1 ? 1 : 2; }

// Page 1 starts at row 5 with position 1, page 2 at row 5 with position 20.
int rowOf(int position) { return pageOf(position) == 1 ? position + 4 : position - 15; }

void enterSizeMenu(DesignerState& designer) {
    drawOutline(kWireOutline, kErasedOutlineColour);
    drawOutline(mixOutlineOnScreen(designer.mixPage), kErasedOutlineColour);
    drawOutline(kSizeOutline, kActiveOutlineColour);
    printMixHeadingRule();
    drawSizeHeadingLine();
    drawWireListTopLine();
}

constexpr MenuSteps kSizeMenu{"size menu", &MenuPositions::sizeCursor, &MenuPositions::sizeMenuPos,
                              kCorePositions, enterSizeMenu, redrawSizeMenu};

}  // namespace

void drawSizeListPage(int page) {
    pf::setTextColour(kLabelColour);
    if (page == 1) {
        for (int p = 1; p <= kLastPositionOnPage1; ++p) printAt(rowOf(p), kListColumn, catalogueLabel(p));
        printAt(24, kListColumn, "MORE");
    } else {
        for (int p = kLastPositionOnPage1 + 1; p <= kCorePositions; ++p)
            printAt(rowOf(p), kListColumn, catalogueLabel(p));
        printAt(23, kListColumn, "MORE");
        printAt(24, kListColumn, "    ");
    }
    pf::setTextColour(kHighlightColour);
}

void redrawSizeMenu(DesignerState& designer) {
    const float cursor = designer.menus.sizeCursor;
    const int position = static_cast<int>(cursor);
    drawSizeListPage(pageOf(position));
    selectSize(designer, cursor);
    printAt(rowOf(position), kListColumn, kHighlightColour, designer.result.sizeName);
    showDimensionFigures(designer.result);
    updateResults(designer);
    resetArrowMarks(designer.arrowLit);
}

MenuAnswer runSizeMenu(DesignerState& designer) { return runMenu(designer, kSizeMenu); }

}  // namespace kestravo
