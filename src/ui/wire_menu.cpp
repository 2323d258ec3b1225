#include "ui/wire_menu.h"

#include "model/design_record.h"
#include "model/wire_gauges.h"
#include "shared/arrow_marks.h"
#include "shared/results_panel.h"
#include "ui/main_screen.h"
#include "ui/menu_loop.h"

namespace kestravo {

namespace {

void enterWireMenu() {
    updateResults();
    drawOutline(kSizeOutline, kErasedOutlineColour);
    drawOutline(kInductanceOutline, kErasedOutlineColour);
    drawOutline(kWireOutline, kActiveOutlineColour);
    printMixHeadingRule();
    printSizeHeadingRule();
}

// The results, and with them the list, follow the gauge just selected.
void redrawWireMenu() {
    auto& d = design();
    selectWire(d, d.wireCursor);
    updateResults();
    resetArrowMarks();
}

constexpr MenuSteps kWireMenu{&DesignRecord::wireCursor, &DesignRecord::wireMenuPos, kWirePositions,
                              enterWireMenu, redrawWireMenu};

}  // namespace

MenuAnswer runWireMenu() { return runMenu(kWireMenu); }

}  // namespace kestravo
