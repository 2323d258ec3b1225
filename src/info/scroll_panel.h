// The double-line panel that the help, information, fax and custom-core
// screens open over the middle of the main screen.
#pragma once

namespace kestravo {

void drawScrollPanelFrame();

}  // namespace kestravo
