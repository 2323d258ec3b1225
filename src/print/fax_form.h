// The fax request-for-quotation form (F8): its entry screen and the form.
#pragma once

namespace kestravo {

void showFaxFormScreen();
void printFaxForm();

}  // namespace kestravo
