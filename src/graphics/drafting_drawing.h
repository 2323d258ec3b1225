// The A-size drafting drawing of the current inductor (F10): a bordered
// sheet with a notes area, the data column, the toroid picture in drawing
// colours with its dimension figures and tolerances, the part name and a
// title block, plus the yellow instructions for printing it by screen dump.
//
// It reads the design record and writes only drawingMode (left set, so the
// main loop restarts the design). It clears the display on the way in and on
// the way out.
#pragma once

namespace kestravo {

// Shows the sheet and waits for Esc, or a left click on the framed <ESC>.
void showDraftingDrawing();

}  // namespace kestravo
