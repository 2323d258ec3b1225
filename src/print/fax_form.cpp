#include "print/fax_form.h"

namespace kestravo {

void showFaxFormScreen() {}
void printFaxForm() {}

}  // namespace kestravo
