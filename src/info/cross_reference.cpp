#include "info/cross_reference.h"

namespace kestravo {

void showCrossReferenceScreen() {}

}  // namespace kestravo
