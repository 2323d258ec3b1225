// The main screen's fixed elements: border, title, key bar, headings, rules,
// the four arrow marks, and the outlines that show which field is active.
//
// It owns no state of its own: the arrow marks' lit flags live in the design
// record, and which mix outline is on the screen follows from mixPage.
#pragma once

namespace kestravo {

void drawMainScreen();
// All four marks white and their flags 0; shows the pointer.
void resetArrowMarks();
// Hides the pointer and redraws in red every mark whose flag is 1.
void lightArrowMarks();

// ---- Active-field outlines (box corners in pixels) ----
struct Outline {
    int x1, y1, x2, y2;
};
inline constexpr Outline kSizeOutline{15, 55, 60, 385};
inline constexpr Outline kRfMixOutline{77, 55, 122, 296};
inline constexpr Outline kPowerMixOutline{77, 55, 122, 200};
inline constexpr Outline kInductanceOutline{177, 50, 420, 85};
inline constexpr Outline kWireOutline{510, 71, 620, 340};

// The active field's outline colour, and the colour that erases an outline.
inline constexpr int kActiveOutlineColour = 9;
inline constexpr int kErasedOutlineColour = 0;

void drawOutline(const Outline& outline, int colour);
// The outline of the mix list now on the screen (RF or power page).
const Outline& mixOutlineOnScreen();

// The rules that erasing an outline cuts, drawn again in the outline colour:
// "────" under the size heading (row 4, column 4) and under the mix heading
// (row 4, column 11), the rule under the size heading and the rule over the
// wire list.
void printSizeHeadingRule();
void printMixHeadingRule();
void drawSizeHeadingLine();
void drawWireListTopLine();

}  // namespace kestravo
