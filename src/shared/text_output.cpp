#include "shared/text_output.h"

#include <string>

#include "model/number_format.h"
#include "platform/screen.h"

namespace kestravo {

namespace pf = platform;

void printNumber(float x, bool lineEnd) { pf::printText(freeFormat(x), lineEnd); }

void printUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd) {
    pf::printText(underTemplate(templ, values), lineEnd);
}

void printerNumber(float x, bool lineEnd) { pf::printerText(freeFormat(x), lineEnd); }

void printerUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd) {
    pf::printerText(underTemplate(templ, values), lineEnd);
}

void printAt(int row, int column, std::string_view text, bool lineEnd) {
    pf::placeCursor(row, column);
    pf::printText(text, lineEnd);
}

void printAt(int row, int column, int colour, std::string_view text, bool lineEnd) {
    pf::setTextColour(colour);
    printAt(row, column, text, lineEnd);
}

void blankCells(int row, int column, int count) {
    printAt(row, column, std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '));
}

}  // namespace kestravo
