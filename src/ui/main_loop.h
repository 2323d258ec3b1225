// The designer's entry: graphics mode, start design, main screen, mouse, and
// the menu cycle (size, mix, inductance, wire) for as long as the program
// lives. The loop reads no keys itself; it picks the next step by the answer
// each menu returns when it is left, and restarts the design after the
// screens that clear the display.
#pragma once

namespace kestravo {

// Runs the designer; returns only by endProgram (Esc, or the window closing).
void runDesigner();

}  // namespace kestravo
