// The four arrow marks at the bottom left of the main screen (up and down
// triangles, ◄ and ►): white, or lit red while their key acts. Which are lit
// is kept in the design record's arrowLit flags.
#pragma once

namespace kestravo {

// All four marks in white; flags and pointer untouched.
void drawWhiteArrowMarks();
// All four marks white and their flags 0; shows the pointer.
void resetArrowMarks();
// Hides the pointer and redraws in red every mark whose flag is 1.
void lightArrowMarks();

}  // namespace kestravo
