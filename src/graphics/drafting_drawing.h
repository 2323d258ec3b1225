// The A-size drafting drawing of the current inductor (F10): a bordered
// sheet with a notes area, the data column, the toroid picture in drawing
// colours with its dimension figures and tolerances, the part name and a
// title block, plus the yellow instructions for printing it by screen dump.
//
// It reads the design record and writes nothing in it. It clears the
// display on the way in and on the way out, so the design restarts after it.
#pragma once

#include "shared/menu_answer.h"

namespace kestravo {

// Shows the sheet and waits for Esc, or a left click on the framed <ESC>;
// answers that the design restarts.
MenuAnswer showDraftingDrawing();

}  // namespace kestravo
