#include "ui/dispatcher.h"

#include <string>

#include "graphics/drafting_drawing.h"
#include "graphics/mix_sketches.h"
#include "info/cross_reference.h"
#include "info/text_viewer.h"
#include "model/design_record.h"
#include "model/mix_catalogue.h"
#include "platform/runtime/screen.h"
#include "print/data_report.h"
#include "print/fax_form.h"
#include "shared/arrow_marks.h"
#include "ui/custom_core_entry.h"
#include "ui/main_screen.h"

namespace kestravo {

namespace pf = platform;

namespace {

// The button word of the left button alone; any other combination is no click.
constexpr int kLeftButtonOnly = 1;

void lightMark(int mark) {
    design().arrowLit[mark] = 1;
    lightArrowMarks();
}

void lightUpMark() { lightMark(1); }
void lightDownMark() { lightMark(2); }

void goBack() {
    design().backFlag = true;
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
    float move;  // added to the running position
    MenuAnswer answer;
};

constexpr MenuAnswer kRedraw = MenuAnswer::Redraw, kLeaveMenu = MenuAnswer::LeaveMenu;

// Tested in this order; the screens answered with a redraw draw inside the
// main screen, those answered with leaving clear it and restart the design.
constexpr std::array<KeyAction, 12> kKeyTable = {{
    {pf::kUp, lightUpMark, -1, kRedraw},
    {pf::kDown, lightDownMark, +1, kRedraw},
    {pf::kLeft, goBack, 0, kLeaveMenu},
    {pf::kRight, goForward, 0, kLeaveMenu},
    {pf::kF1, showHelpScreen, 0, kRedraw},
    {pf::kF2, showMaterialInformationScreen, 0, kRedraw},
    {pf::kF3, showCrossReferenceScreen, 0, kLeaveMenu},
    {pf::kF8, showFaxFormScreen, 0, kRedraw},
    {pf::kF9, printDataReport, 0, kRedraw},
    {pf::kF10, showDraftingDrawing, 0, kLeaveMenu},
    {pf::kAltF1, enterCustomCore, 0, kLeaveMenu},
    {pf::kEsc, endDesigner, 0, MenuAnswer::NothingToDo},
}};

// The key of a hot zone clicked with the left button alone, else the key read.
std::string keyOrClick(const std::string& key) {
    const pf::MouseState mouse = pf::readMouseState();
    if (mouse.buttons != kLeftButtonOnly) return key;
    const int code = hotZoneKey(kHotZones, mouse.x, mouse.y);
    return code != 0 ? pf::plainKey(code) : key;
}

Dispatch actOnKey(const std::string& key, float position) {
    const int code = pf::keyCode(key);
    for (const KeyAction& k : kKeyTable) {
        if (k.code != code) continue;
        k.act();
        return {k.answer, position + k.move};
    }
    return {MenuAnswer::NothingToDo, position};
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

Dispatch dispatchKey(const std::string& key, float position) {
    auto& d = design();
    d.redrawCode = MenuAnswer::NothingToDo;
    d.menuMove = position;
    d.key = keyOrClick(key);
    const Dispatch result = actOnKey(d.key, position);
    d.redrawCode = result.answer;
    d.menuMove = result.position;
    drawMixSketchStep();
    return result;
}

}  // namespace kestravo
