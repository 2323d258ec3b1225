#include "ui/wire_menu.h"

#include "model/wire_gauges.h"
#include "shared/arrow_marks.h"
#include "shared/results_panel.h"
#include "ui/main_screen.h"
#include "ui/menu_loop.h"

namespace kestravo {

namespace {

void enterWireMenu(DesignerState& designer) {
    updateResults(designer);
    drawOutline(kSizeOutline, kErasedOutlineColour);
    drawOutline(kInductanceOutline, kErasedOutlineColour);
    drawOutline(kWireOutline, kActiveOutlineColour);
    printMixHeadingRule();
    printSizeHeadingRule();
}

// The results, and with them the list, follow the gauge just selected.
void redrawWireMenu(DesignerState& designer) {
    selectWire(designer, designer.menus.wireCursor);
    updateResults(designer);
    resetArrowMarks(designer.arrowLit);
}

constexpr MenuSteps kWireMenu{"wire menu", &MenuPositions::wireCursor, &MenuPositions::wireMenuPos,
                              kWirePositions, enterWireMenu, redrawWireMenu};

}  // namespace

MenuAnswer runWireMenu(DesignerState& designer) { return runMenu(designer, kWireMenu); }

}  // namespace kestravo
