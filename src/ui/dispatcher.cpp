#include "ui/dispatcher.h"

#include <string>

#include "graphics/drafting_drawing.h"
#include "graphics/mix_sketches.h"
#include "info/cross_reference.h"
#include "info/text_viewer.h"
#include "model/design_record.h"
#include "model/mix_catalogue.h"
#include "platform/screen.h"
#include "print/data_report.h"
#include "print/fax_form.h"
#include "shared/arrow_marks.h"
#include "ui/custom_core_entry.h"
#include "ui/main_screen.h"
#include "ui/menu_loop.h"

namespace kestravo {

namespace pf = platform;

namespace {

// The button word of the left button alone; any other combination is no click.
constexpr int kLeftButtonOnly = 1;

void lightMark(int mark) {
    design().arrowLit[mark] = 1;
    lightArrowMarks();
}

void moveUp() {
    design().menuMove -= 1;
    lightMark(1);
}

void moveDown() {
    design().menuMove += 1;
    lightMark(2);
}

void goBack() {
    design().backFlag = 1;
    lightMark(3);
}

void goForward() { lightMark(4); }

void endDesigner() {
    pf::returnToTextMode();
    pf::endProgram(0);
}

struct KeyAction {
    int code;
    void (*act)();
    float answer;
};

// Tested in this order; the screens answered with a redraw draw inside the
// main screen, those answered with leaving clear it and restart the design.
constexpr std::array<KeyAction, 12> kKeyTable = {{
    {pf::kUp, moveUp, kRedraw},
    {pf::kDown, moveDown, kRedraw},
    {pf::kLeft, goBack, kLeaveMenu},
    {pf::kRight, goForward, kLeaveMenu},
    {pf::kF1, showHelpScreen, kRedraw},
    {pf::kF2, showMaterialInformationScreen, kRedraw},
    {pf::kF3, showCrossReferenceScreen, kLeaveMenu},
    {pf::kF8, showFaxFormScreen, kRedraw},
    {pf::kF9, printDataReport, kRedraw},
    {pf::kF10, showDraftingDrawing, kLeaveMenu},
    {pf::kAltF1, enterCustomCore, kLeaveMenu},
    {pf::kEsc, endDesigner, kNothingToDo},
}};

void takeClick() {
    const pf::MouseState mouse = pf::readMouseState();
    if (mouse.buttons != kLeftButtonOnly) return;
    if (const int code = hotZoneKey(kHotZones, mouse.x, mouse.y); code != 0)
        design().key = pf::plainKey(code);
}

void actOnKey() {
    auto& d = design();
    const int code = pf::keyCode(d.key);
    for (const KeyAction& k : kKeyTable) {
        if (k.code != code) continue;
        k.act();
        d.redrawCode = k.answer;
        return;
    }
}

// One step of the sketch of the list the highlight is in; none on the
// custom mix.
void drawMixSketchStep() {
    const float cursor = design().mixCursor;
    if (cursor < kCustomMixPosition)
        drawRfSketch();
    else if (cursor > kCustomMixPosition)
        drawPowerSketch();
}

}  // namespace

void dispatchKey() {
    design().redrawCode = kNothingToDo;
    takeClick();
    actOnKey();
    drawMixSketchStep();
}

}  // namespace kestravo
