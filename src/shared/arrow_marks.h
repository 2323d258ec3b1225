// The four arrow marks at the bottom left of the main screen (up and down
// triangles, ◄ and ►): white, or lit red while their key acts. Which are lit
// is kept in the design record's arrowLit.
#pragma once

#include "model/design_record.h"

namespace kestravo {

// All four marks in white; what is lit and the pointer untouched.
void drawWhiteArrowMarks();
// All four marks white and none lit; shows the pointer.
void resetArrowMarks();
// Hides the pointer and redraws in red every lit mark.
void lightArrowMarks();
// Lights one more mark (&LitArrowMarks::up, say), then lightArrowMarks.
void lightArrowMark(bool LitArrowMarks::*mark);

}  // namespace kestravo
