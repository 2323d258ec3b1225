#include "ui/main_screen.h"

namespace kestravo {

void drawMainScreen() {}
void resetArrowMarks() {}
void lightArrowMarks() {}

}  // namespace kestravo
