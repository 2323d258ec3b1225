#include "ui/results_panel.h"

#include "model/calculations.h"
#include "model/design_record.h"

namespace kestravo {

void showResults() {}
void updateResults() {
    computeResults(design());
    showResults();
}
void showDimensionFigures() { setDimensionTolerance(design()); }
void drawWireList() {}

}  // namespace kestravo
