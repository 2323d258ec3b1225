#include "info/text_viewer.h"

namespace kestravo {

void showHelpScreen() {}
void showMaterialInformationScreen() {}

}  // namespace kestravo
