#include "ui/part_name.h"

namespace kestravo {

void showPartName(int, int) {}

}  // namespace kestravo
