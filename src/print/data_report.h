// The data sheet of the inductor on the screen, sent to the printer (F9).
#pragma once

namespace kestravo {

void printDataReport();

}  // namespace kestravo
