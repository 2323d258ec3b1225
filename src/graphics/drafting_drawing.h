// The A-size drafting drawing of the current inductor (F10).
#pragma once

namespace kestravo {

void showDraftingDrawing();

}  // namespace kestravo
