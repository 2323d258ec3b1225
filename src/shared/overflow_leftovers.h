// What a figure in its overflow form ("%12.700" in a "#.###" field) printed
// beyond the width of its field, remembered by the cell it started at, with
// the pixels it covered there. The next text printed from that cell wipes
// it: every cell of it that the new text does not cover and that still
// shows what the overflow form printed there is blanked and gets back the
// pixels it had (a frame line, say), so no piece of an earlier design's
// figure stays on the screen ("0.05000", "cmcm", "gm gm").
#pragma once

#include <string_view>

namespace kestravo {

// Before text is printed from (row, column), under a template whose field
// reaches fieldWidth cells (-1: not under a template): wipes what an
// overflow form printed from that cell beyond the text, and remembers the
// text if it is an overflow form itself, with the pixels it will cover.
void prepareCellsFor(int row, int column, std::string_view text, int fieldWidth);

// The width of a text in cells: its characters, not its bytes.
int cellWidth(std::string_view text);

}  // namespace kestravo
