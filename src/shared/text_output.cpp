#include "shared/text_output.h"

#include <string>

#include "model/number_format.h"
#include "platform/raster/code_page_437.h"
#include "platform/runtime/screen.h"

namespace kestravo {

namespace pf = platform;

namespace {

// A text placed on a row stays on that row: a figure too wide for what is
// left of it is cut at column 80, so it never runs on into the labels at the
// start of the next row. Counts characters, not bytes: templates carry
// literals such as ° and Ω.
std::string_view fitToRow(std::string_view text) {
    int room = pf::kTextColumns - pf::cursorColumn() + 1;
    std::size_t end = 0;
    while (end < text.size() && room-- > 0) pf::nextCodePoint(text, end);
    return text.substr(0, end);
}

void printWithinRow(std::string_view text, bool lineEnd) { pf::printText(fitToRow(text), lineEnd); }

}  // namespace

void printNumber(float x, bool lineEnd) { printWithinRow(freeFormat(x), lineEnd); }

void printUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd) {
    printWithinRow(underTemplate(templ, values), lineEnd);
}

void printerNumber(float x, bool lineEnd) { pf::printerText(freeFormat(x), lineEnd); }

void printerUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd) {
    pf::printerText(underTemplate(templ, values), lineEnd);
}

void printAt(int row, int column, std::string_view text, bool lineEnd) {
    pf::placeCursor(row, column);
    printWithinRow(text, lineEnd);
}

void printAt(int row, int column, int colour, std::string_view text, bool lineEnd) {
    pf::setTextColour(colour);
    printAt(row, column, text, lineEnd);
}

void blankCells(int row, int column, int count) {
    printAt(row, column, std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '));
}

}  // namespace kestravo
