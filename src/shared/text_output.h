// Text and numbers placed on the screen, and numbers on the printer: in
// free format or under a template, each with or without a line end.
#pragma once

#include <initializer_list>
#include <string_view>

namespace kestravo {

void printNumber(float x, bool lineEnd = false);
void printUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd = false);
void printerNumber(float x, bool lineEnd = false);
void printerUnderTemplate(std::string_view templ, std::initializer_list<float> values, bool lineEnd = false);

// Text colour, cursor and text in one call: the screens place every line.
// Numbers and placed text stay on their row: what does not fit before
// column 80 is cut, never carried on to the next row.
void printAt(int row, int column, std::string_view text, bool lineEnd = false);
void printAt(int row, int column, int colour, std::string_view text, bool lineEnd = false);
// Prints `count` blanks from (row, column) in the text colour; none for a
// count of 0 or less.
void blankCells(int row, int column, int count);

}  // namespace kestravo
