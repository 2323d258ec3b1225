// The one-page data sheet of the inductor on the screen (F9), sent to the
// printer as one job: title, inductance, turns, core and material, the
// material's properties, the DC resistance, and the mechanical section with
// dimensions, tolerances, magnetic path data, volume and weights.
//
// It prints the record as the last calculation left it, computing only the
// DC resistance and the tolerance multiples; it draws nothing and changes
// nothing in the record.
#pragma once

namespace kestravo {

void printDataReport();

}  // namespace kestravo
