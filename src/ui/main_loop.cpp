#include "ui/main_loop.h"

#include "model/design_record.h"
#include "platform/runtime/screen.h"
#include "ui/inductance_entry.h"
#include "ui/main_screen.h"
#include "ui/mix_menu.h"
#include "ui/size_menu.h"
#include "ui/wire_menu.h"

namespace kestravo {

namespace pf = platform;

namespace {

enum class Step { Size, Mix, Inductance, Wire, Restart };

// The start design on a freshly drawn main screen, the pointer held inside
// the screen's frame.
void startDesign() {
    resetDesign(design());
    drawMainScreen();
    pf::setVerticalRange(20, 475);
    pf::setHorizontalRange(10, 630);
    pf::setMousePosition(360, 365);
    pf::showPointer();
}

// The drafting drawing and the cross-reference clear the display and leave
// one of these set.
bool displayWasCleared() {
    const auto& d = design();
    return d.drawingMode || d.crossRefFlag;
}

// Takes backFlag, clearing it; true when the menu was left backward.
bool takeBackFlag() {
    auto& d = design();
    if (!d.backFlag) return false;
    d.backFlag = false;
    return true;
}

Step afterSizeMenu() {
    auto& d = design();
    if (takeBackFlag()) return Step::Wire;
    if (d.drawingMode) {
        d.drawingMode = false;
        return Step::Restart;
    }
    if (d.crossRefFlag) {
        d.crossRefFlag = false;
        return Step::Restart;
    }
    return Step::Mix;
}

Step afterMixMenu() {
    design().inMixMenu = false;
    if (displayWasCleared()) return Step::Restart;
    if (takeBackFlag()) return Step::Size;
    return Step::Inductance;
}

Step afterWireMenu() {
    if (displayWasCleared()) return Step::Restart;
    if (takeBackFlag()) return Step::Inductance;
    return Step::Size;
}

Step runStep(Step step) {
    switch (step) {
        case Step::Size:
            runSizeMenu();
            return afterSizeMenu();
        case Step::Mix:
            runMixMenu();
            return afterMixMenu();
        case Step::Inductance:
            enterInductance();
            return Step::Wire;
        case Step::Wire:
            design().backFlag = false;
            runWireMenu();
            return afterWireMenu();
        case Step::Restart:
            startDesign();
            return Step::Size;
    }
    return Step::Size;
}

}  // namespace

void runDesigner() {
    pf::setGraphicsMode(30);
    Step step = Step::Restart;
    while (true) step = runStep(step);
}

}  // namespace kestravo
