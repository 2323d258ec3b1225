// The main screen's fixed elements: border, title, key bar, headings, rules,
// the arrow marks, and the outlines of the active field.
#pragma once

namespace kestravo {

void drawMainScreen();
// All four marks white and their flags 0; shows the pointer.
void resetArrowMarks();
// Hides the pointer and redraws in red every mark whose flag is 1.
void lightArrowMarks();

}  // namespace kestravo
