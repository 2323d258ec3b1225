#include "ui/mix_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "model/mix_catalogue.h"
#include "platform/runtime/screen.h"
#include "shared/arrow_marks.h"
#include "shared/main_screen_labels.h"
#include "shared/results_panel.h"
#include "shared/text_output.h"
#include "shared/toroid_picture.h"
#include "ui/main_screen.h"
#include "ui/menu_loop.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kLabelColumn = 12;
constexpr int kHighlightColumn = 13;  // the designation after the label's minus sign
constexpr int kLabelColour = 8;
constexpr int kHighlightColour = 15;
constexpr int kLastRfLabelPosition = 13;  // the last RF position with a minus-sign label
constexpr int kCustomMixRow = 18;

struct Text {
    int row, column;
    std::string_view text;
};

// What the power page leaves in rows 14 to 23, overwritten in green so the
// RF labels printed next in grey take their places.
void wipePowerPage() {
    drawOutline(kPowerMixOutline, kErasedOutlineColour);
    constexpr std::array<Text, 4> kGreenWipes = {{
        {14, 10, "  -15         "},
        {15, 10, "  -17        "},
        {16, 9, "   -42        "},
        {17, 9, "   -0         "},
    }};
    pf::setTextColour(2);
    for (const Text& t : kGreenWipes) printAt(t.row, t.column, t.text);
    for (int row = 17; row <= 19; ++row) blankCells(row, 9, 10);
    printRfMixCaptions();
    blankCells(23, 10, 10);
}

// The RF page's lower rows give way to the power captions, the rest of the
// RF page (and its sketch) is blanked, and the power sketch gets its signs.
void wipeRfPage() {
    drawOutline(kRfMixOutline, kErasedOutlineColour);
    pf::setTextColour(kLabelColour);
    blankCells(13, 12, 3);
    printPowerMixCaptions();
    struct Blanks {
        int row, column, count;
    };
    constexpr std::array<Blanks, 7> kRfWipes = {{
        {19, 9, 11},
        {20, 9, 12},
        {21, 9, 12},
        {22, 10, 12},
        {23, 10, 10},
        {24, 8, 12},
        {25, 10, 9},
    }};
    for (const Blanks& b : kRfWipes) blankCells(b.row, b.column, b.count);
    printAt(19, 11, 4, "+");
    printAt(21, 13, 9, "-");
}

// Row of the highlighted designation for a mix position.
int highlightRow(int position) {
    if (position <= kLastRfLabelPosition) return position + 4;
    if (position == kCustomMixPosition) return kCustomMixRow;
    return position - 10;
}

int highlightColumn(int position) { return position == kCustomMixPosition ? kLabelColumn : kHighlightColumn; }

void enterMixMenu(DesignerState& designer) {
    updateResults(designer);
    designer.inMixMenu = true;
    drawOutline(kSizeOutline, kErasedOutlineColour);
    drawOutline(mixOutlineOnScreen(designer.mixPage), kActiveOutlineColour);
}

void redrawMixMenu(DesignerState& designer) {
    const float cursor = designer.menus.mixCursor;
    const int position = static_cast<int>(cursor);
    if (isRfList(cursor))
        drawRfListPage(designer);
    else
        drawPowerListPage(designer);
    selectMix(designer, cursor);
    printAt(highlightRow(position), highlightColumn(position), kHighlightColour, designer.result.mixName);
    drawToroidPicture(designer.result);
    updateResults(designer);
    resetArrowMarks(designer.arrowLit);
}

constexpr MenuSteps kMixMenu{"mix menu", &MenuPositions::mixCursor, &MenuPositions::mixMenuPos,
                             kMixPositions, enterMixMenu, redrawMixMenu};

}  // namespace

void drawRfListPage(DesignerState& d) {
    if (d.mixPage == MixPage::Power) wipePowerPage();
    printSizeHeadingRule();
    pf::setTextColour(kLabelColour);
    for (int p = 1; p <= kLastRfLabelPosition; ++p) printAt(p + 4, kLabelColumn, mixLabel(p));
    printAt(kCustomMixRow, kLabelColumn, mixLabel(kCustomMixPosition));
    if (d.mixPage == MixPage::Power) {
        drawOutline(kRfMixOutline, kActiveOutlineColour);
        d.mixPage = MixPage::Rf;
    }
    pf::setTextColour(kHighlightColour);
}

void drawPowerListPage(DesignerState& d) {
    printSizeHeadingRule();
    if (d.mixPage == MixPage::Rf) wipeRfPage();
    pf::setTextColour(kLabelColour);
    for (int p = kLastRfPosition + 1; p <= kMixPositions; ++p) printAt(p - 10, kLabelColumn, mixLabel(p));
    if (d.mixPage == MixPage::Rf) {
        drawOutline(kPowerMixOutline, kActiveOutlineColour);
        d.mixPage = MixPage::Power;
    }
    pf::setTextColour(kHighlightColour);
}

// inMixMenu holds from the menu's entry until it is left.
MenuAnswer runMixMenu(DesignerState& designer) {
    const MenuAnswer left = runMenu(designer, kMixMenu);
    designer.inMixMenu = false;
    return left;
}

}  // namespace kestravo
