// The designer started at a design kept from before (the web page's
// address, or its last visit): the keys a user presses to reach the design
// from the start design are played to the designer unseen and unheard, so
// the first screen it shows is the one those keys lead to, as it would be
// after them: the size menu of the design, every figure of it computed as
// the menus compute it.
#pragma once

#include <vector>

#include "model/design.h"
#include "platform/input/keys.h"
#include "shared/designer_state.h"

namespace kestravo {

// From the start design: the custom core and permeability where the design
// uses them (Alt-F1, C or P, the figures), the size, the mix, the
// inductance and the gauge, back to the size menu.
std::vector<platform::Key> keysReaching(const DesignInputs& design);

// Runs the designer as runDesignerOn does, first playing those keys.
void runDesignerAt(DesignerState& designer, const DesignInputs& design);

}  // namespace kestravo
