// The picture of the core in its colour code with its dimension arrows, on
// the main screen or, in drafting mode, on the drawing sheet.
#pragma once

namespace kestravo {

void drawToroidPicture();

}  // namespace kestravo
