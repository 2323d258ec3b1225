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

// The screens that draw inside the main screen, after which the menu redraws
// itself; the custom-core entry, after which it is left forward.
template <void (*show)()>
MenuAnswer redrawAfter() {
    show();
    return MenuAnswer::Redraw;
}

template <void (*show)()>
MenuAnswer leaveForwardAfter() {
    show();
    return MenuAnswer::LeaveForward;
}

MenuAnswer moveUp() {
    lightArrowMark(&LitArrowMarks::up);
    return MenuAnswer::Redraw;
}

MenuAnswer moveDown() {
    lightArrowMark(&LitArrowMarks::down);
    return MenuAnswer::Redraw;
}

MenuAnswer goBack() {
    lightArrowMark(&LitArrowMarks::left);
    return MenuAnswer::LeaveBackward;
}

MenuAnswer goForward() {
    lightArrowMark(&LitArrowMarks::right);
    return MenuAnswer::LeaveForward;
}

// Never answers: the program ends here.
MenuAnswer endDesigner() {
    pf::returnToTextMode();
    pf::endProgram(0);
}

struct KeyAction {
    int code;
    MenuAnswer (*act)();
    float move;  // added to the running position
};

// Tested in this order. The drawing and the cross-reference clear the
// display and answer that the design restarts.
constexpr std::array<KeyAction, 12> kKeyTable = {{
    {pf::kUp, moveUp, -1},
    {pf::kDown, moveDown, +1},
    {pf::kLeft, goBack, 0},
    {pf::kRight, goForward, 0},
    {pf::kF1, redrawAfter<showHelpScreen>, 0},
    {pf::kF2, redrawAfter<showMaterialInformationScreen>, 0},
    {pf::kF3, showCrossReferenceScreen, 0},
    {pf::kF8, redrawAfter<showFaxFormScreen>, 0},
    {pf::kF9, redrawAfter<printDataReport>, 0},
    {pf::kF10, showDraftingDrawing, 0},
    {pf::kAltF1, leaveForwardAfter<enterCustomCore>, 0},
    {pf::kEsc, endDesigner, 0},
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
        const MenuAnswer answer = k.act();
        return {answer, position + k.move};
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
    const Dispatch result = actOnKey(keyOrClick(key), position);
    drawMixSketchStep();
    return result;
}

}  // namespace kestravo
