#include "shared/text_output.h"

#include <string>

#include "model/number_format.h"
#include "platform/raster/code_page_437.h"
#include "platform/runtime/screen.h"
#include "shared/overflow_leftovers.h"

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

// A text printed from where the cursor is first wipes what an overflow form
// printed there before left beyond it; a figure in its overflow form (wider
// than the template it was printed under, fieldWidth) is remembered.
void printWithinRow(std::string_view text, bool lineEnd, int fieldWidth = -1) {
    const int row = pf::cursorRow(), column = pf::cursorColumn();
    const std::string_view fitted = fitToRow(text);
    prepareCellsFor(row, column, fitted, fieldWidth);
    pf::placeCursor(row, column);
    pf::printText(fitted, lineEnd);
}

}  // namespace

void printNumber(float x, bool lineEnd) { printWithinRow(freeFormat(x), lineEnd); }

void printUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd) {
    printWithinRow(underTemplate(templ, values), lineEnd, cellWidth(templ));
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
