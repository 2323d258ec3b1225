// The material cross-reference screen (F3).
#pragma once

namespace kestravo {

void showCrossReferenceScreen();

}  // namespace kestravo
