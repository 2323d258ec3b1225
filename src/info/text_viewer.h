// The scrolling text viewer that the help (F1) and material-information
// (F2) screens open in the scroll panel over the middle of the main screen.
// It shows 17 lines at a time on rows 6 to 22, scrolls with Up, Down, PgUp
// and PgDn or clicks on the main screen's arrow marks, and closes on Esc or
// a click on the key bar's ESC field. On closing it blanks the panel and
// repaints the picture, the results and the dimension figures.
//
// It owns its lines and scroll position only while it runs; it lights the
// up and down marks in the designer's arrowLit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/designer_state.h"

namespace kestravo {

void showHelpScreen(DesignerState& designer);
void showMaterialInformationScreen(DesignerState& designer);

// What tells the two screens apart.
struct TextScreen {
    std::string_view name;   // as its keys are offered ("help")
    std::string_view title;  // printed into the panel's top edge on row 4
    int titleColumn;
    float openingToneHertz;  // 0: no tone when the screen opens
    float openingToneTicks;
    int lastTop;             // the largest number of lines scrolled past
    int pageDownThreshold;   // PgDn below it moves 16 lines, else to lastTop
    int textColumn;
    float scrollToneHertz;  // sounded for Up and Down
    float scrollToneTicks;
    float escToneHertz;  // 0: no tone on Esc
    float escToneTicks;
};

// The window: rows 6 to 22 show lines top + 1 to top + 17.
constexpr int kViewerFirstRow = 6;
constexpr int kViewerRows = 17;

// Runs the viewer on the given lines (numbered from 1) until it closes.
void runTextViewer(DesignerState& designer, const TextScreen& screen, std::vector<std::string> (*buildLines)(),
                   int (*lineColour)(int));

}  // namespace kestravo
