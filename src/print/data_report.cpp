#include "print/data_report.h"

namespace kestravo {

void printDataReport() {}

}  // namespace kestravo
