// The results panel, the wire list with its maximum windings and the core's
// dimension figures beside the picture.
#pragma once

namespace kestravo {

void showResults();
// Compute results, then show them: always together, in that order.
void updateResults();
void showDimensionFigures();
void drawWireList();

}  // namespace kestravo
