// The loop the three selection menus share: the entry tone, the menu's own
// entry steps, keeping the running position inside the list, redrawing after
// every move, and polling keys and clicks through the dispatcher until it
// answers that the menu is to be left.
//
// A menu is described by constant data: which of the designer's positions
// are its running and remembered ones, its length and its entry and redraw
// steps.
#pragma once

#include <string_view>

#include "shared/designer_state.h"
#include "shared/menu_answer.h"

namespace kestravo {

struct MenuSteps {
    std::string_view name;             // the screen's name as its keys are offered ("size menu")
    float MenuPositions::*running;     // position while the menu runs
    float MenuPositions::*remembered;  // position the menu was last left at
    int length;                        // positions 1 to length
    void (*enter)(DesignerState&);     // outlines (and results) at entry
    void (*redraw)(DesignerState&);    // everything that shows the position
};

// Runs the menu until the dispatcher answers that it is left, and returns
// that answer; the remembered position then holds the position it was left
// at.
MenuAnswer runMenu(DesignerState& designer, const MenuSteps& menu);

// A position past the end becomes the first, one before the first the last.
float wrapPosition(float position, int length);

}  // namespace kestravo
