#include "ui/kept_design.h"

#include <string>

#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"
#include "platform/runtime/screen.h"
#include "shared/design_address.h"
#include "ui/main_loop.h"

namespace kestravo {

namespace pf = platform;

namespace {

using Keys = std::vector<pf::Key>;

void press(Keys& keys, pf::Key key, int times = 1) { keys.insert(keys.end(), static_cast<std::size_t>(times), key); }

void typeFigure(Keys& keys, float figure) {
    for (const char c : shortestNumberText(figure)) keys.push_back(pf::Key::plain(static_cast<unsigned char>(c)));
    keys.push_back(pf::Key::plain(pf::kEnter));
}

// A menu standing at position 1 moved to the position the shorter way
// round (the menus wrap).
void moveTo(Keys& keys, int position, int length) {
    const int downs = position - 1, ups = length - position + 1;
    if (downs <= ups)
        press(keys, pf::Key::extended(pf::kDown), downs);
    else
        press(keys, pf::Key::extended(pf::kUp), ups);
}

// From the size menu: the panel leaves forward to the mix menu, whose ←
// goes back.
void enterCustomCore(Keys& keys, const CoreDimensions& core) {
    press(keys, pf::Key::extended(pf::kAltF1));
    press(keys, pf::Key::plain('C'));
    typeFigure(keys, core.od);
    typeFigure(keys, core.id);
    typeFigure(keys, core.height);
    press(keys, pf::Key::extended(pf::kLeft));
}

void enterCustomPermeability(Keys& keys, float perm) {
    press(keys, pf::Key::extended(pf::kAltF1));
    press(keys, pf::Key::plain('P'));
    typeFigure(keys, perm);
    press(keys, pf::Key::extended(pf::kLeft));
}

}  // namespace

std::vector<pf::Key> keysReaching(const DesignInputs& d) {
    Keys keys;
    if (d.sizePosition == kCustomCorePosition && !(d.customCore == CoreDimensions{})) enterCustomCore(keys, d.customCore);
    if (d.mixPosition == kCustomMixPosition && d.customPerm != 0) enterCustomPermeability(keys, d.customPerm);
    const pf::Key right = pf::Key::extended(pf::kRight);
    moveTo(keys, d.sizePosition, kCorePositions);
    press(keys, right);
    moveTo(keys, d.mixPosition, kMixPositions);
    press(keys, right);
    typeFigure(keys, d.inductance);
    moveTo(keys, d.wirePosition, kWirePositions);
    press(keys, right);
    return keys;
}

void runDesignerAt(DesignerState& designer, const DesignInputs& design) {
    pf::playKeys(keysReaching(design));
    runDesignerOn(designer);
}

}  // namespace kestravo
