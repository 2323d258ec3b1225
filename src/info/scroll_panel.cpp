#include "info/scroll_panel.h"

namespace kestravo {

void drawScrollPanelFrame() {}

}  // namespace kestravo
