#include "ui/dispatcher.h"

#include <span>
#include <string>
#include <string_view>

#include "drawings/drafting_drawing.h"
#include "drawings/mix_sketches.h"
#include "info/cross_reference.h"
#include "info/text_viewer.h"
#include "model/mix_catalogue.h"
#include "platform/runtime/screen.h"
#include "forms/data_report.h"
#include "forms/fax_form.h"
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
template <void (*show)(DesignerState&)>
MenuAnswer redrawAfter(DesignerState& designer) {
    show(designer);
    return MenuAnswer::Redraw;
}

template <void (*show)(DesignerState&)>
MenuAnswer leaveForwardAfter(DesignerState& designer) {
    show(designer);
    return MenuAnswer::LeaveForward;
}

MenuAnswer moveUp(DesignerState& designer) {
    lightArrowMark(designer.arrowLit, &LitArrowMarks::up);
    return MenuAnswer::Redraw;
}

MenuAnswer moveDown(DesignerState& designer) {
    lightArrowMark(designer.arrowLit, &LitArrowMarks::down);
    return MenuAnswer::Redraw;
}

MenuAnswer goBack(DesignerState& designer) {
    lightArrowMark(designer.arrowLit, &LitArrowMarks::left);
    return MenuAnswer::LeaveBackward;
}

MenuAnswer goForward(DesignerState& designer) {
    lightArrowMark(designer.arrowLit, &LitArrowMarks::right);
    return MenuAnswer::LeaveForward;
}

// The screens that clear the display; the design restarts after them.
MenuAnswer showCrossReference(DesignerState&) { return showCrossReferenceScreen(); }
MenuAnswer showDrawing(DesignerState& designer) { return showDraftingDrawing(designer.result); }

// Never answers: the program ends here.
MenuAnswer endDesigner(DesignerState&) {
    pf::returnToTextMode();
    pf::endProgram(0);
}

struct KeyAction {
    pf::KeyPattern on;
    MenuAnswer (*act)(DesignerState&);
    float move;             // added to the running position
    std::string_view does;  // as the key bar names it, for the keys offered
};

// Tested in this order. The drawing and the cross-reference clear the
// display and answer that the design restarts. Every row answers to its
// code alone: a plain character with the code of a row's key ('H' for Up,
// ';' for F1, 'h' for Alt-F1, an extended Esc for Esc) acts as that key,
// as it always has.
constexpr auto byCode = pf::KeyPattern::anyWithCode;
constexpr std::array<KeyAction, 12> kKeyTable = {{
    {byCode(pf::kUp), moveUp, -1, ""},
    {byCode(pf::kDown), moveDown, +1, ""},
    {byCode(pf::kLeft), goBack, 0, ""},
    {byCode(pf::kRight), goForward, 0, ""},
    {byCode(pf::kF1), redrawAfter<showHelpScreen>, 0, "help"},
    {byCode(pf::kF2), redrawAfter<showMaterialInformationScreen>, 0, "info"},
    {byCode(pf::kF3), showCrossReference, 0, "cross ref"},
    {byCode(pf::kF8), redrawAfter<showFaxFormScreen>, 0, "fax"},
    {byCode(pf::kF9), redrawAfter<printDataReport>, 0, "print"},
    {byCode(pf::kF10), showDrawing, 0, "drawing"},
    {byCode(pf::kAltF1), leaveForwardAfter<enterCustomCore>, 0, "custom core"},
    {byCode(pf::kEsc), endDesigner, 0, "exit"},
}};
constexpr auto kKeyOffers = pf::keyOffersOf(kKeyTable);

// The key of a hot zone clicked with the left button alone, else the key read.
pf::Key keyOrClick(pf::Key key) {
    const pf::MouseState mouse = pf::readMouseState();
    if (mouse.buttons != kLeftButtonOnly) return key;
    const pf::Key clicked = hotZoneKey(kHotZones, mouse.x, mouse.y);
    return clicked.isNone() ? key : clicked;
}

Dispatch actOnKey(DesignerState& designer, pf::Key key, float position) {
    const KeyAction* k = pf::findKeyRow(kKeyTable, key);
    if (!k) return {MenuAnswer::NothingToDo, position};
    const MenuAnswer answer = k->act(designer);
    return {answer, position + k->move};
}

// One step of the sketch of the list the highlight is in; none on the
// custom mix.
void drawMixSketchStep(float cursor) {
    if (cursor < kCustomMixPosition)
        drawRfSketch();
    else if (cursor > kCustomMixPosition)
        drawPowerSketch();
}

}  // namespace

std::span<const pf::KeyOffer> designerKeyOffers() { return kKeyOffers.all(); }

Dispatch dispatchKey(DesignerState& designer, pf::Key key, float position) {
    const Dispatch result = actOnKey(designer, keyOrClick(key), position);
    drawMixSketchStep(designer.menus.mixCursor);
    return result;
}

}  // namespace kestravo
