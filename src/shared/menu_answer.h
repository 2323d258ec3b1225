// What happens after a key in a menu: the dispatcher's answer to the running
// menu, also given by the screens a key opens, and what a menu that is left
// tells the main loop.
#pragma once

namespace kestravo {

enum class MenuAnswer {
    NothingToDo,    // show the pointer and poll again
    Redraw,         // redraw everything that shows the position
    LeaveForward,   // on to the next step of the cycle
    LeaveBackward,  // back to the step before
    RestartDesign,  // the display was cleared: the start design on a fresh main screen
};

// Whether the running menu ends with this answer.
constexpr bool leavesMenu(MenuAnswer answer) {
    return answer == MenuAnswer::LeaveForward || answer == MenuAnswer::LeaveBackward ||
           answer == MenuAnswer::RestartDesign;
}

}  // namespace kestravo
