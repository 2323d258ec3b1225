// The sketches below the mix list: RF strokes and the power bolt.
#pragma once

namespace kestravo {

void drawRfSketch();
void drawPowerSketch();

}  // namespace kestravo
