// The scrolling text viewer with the help (F1) and material-information
// (F2) texts.
#pragma once

namespace kestravo {

void showHelpScreen();
void showMaterialInformationScreen();

}  // namespace kestravo
