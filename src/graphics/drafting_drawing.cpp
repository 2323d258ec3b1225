#include "graphics/drafting_drawing.h"

namespace kestravo {

void showDraftingDrawing() {}

}  // namespace kestravo
