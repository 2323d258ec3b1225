#include "graphics/mix_sketches.h"

namespace kestravo {

void drawRfSketch() {}
void drawPowerSketch() {}

}  // namespace kestravo
