// The designer's entry: graphics mode, start design, main screen, mouse, and
// the menu cycle (size, mix, inductance, wire) for as long as the program
// lives. The loop reads no keys itself; it only follows the flags a menu
// leaves behind to pick the next step, and restarts the design after the
// screens that clear the display.
#pragma once

namespace kestravo {

// Runs the designer; returns only by endProgram (Esc, or the window closing).
void runDesigner();

}  // namespace kestravo
