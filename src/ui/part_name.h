// The part-name text ("T50-2 toroid") with the designation ending at
// column + 3 of the given row.
#pragma once

namespace kestravo {

void showPartName(int row, int column);

}  // namespace kestravo
