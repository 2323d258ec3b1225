// The designer's entry: graphics mode, start design, main screen, and the
// menu cycle for as long as the program lives.
#pragma once

namespace kestravo {

// Runs the designer; returns only by endProgram (Esc, or the window closing).
void runDesigner();

}  // namespace kestravo
