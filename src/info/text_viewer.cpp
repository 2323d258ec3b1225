#include "info/text_viewer.h"

#include <string>

#include "graphics/toroid_picture.h"
#include "info/button_release.h"
#include "info/help_text.h"
#include "info/material_information_text.h"
#include "info/scroll_panel.h"
#include "model/design_record.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "ui/main_screen.h"
#include "ui/number_output.h"
#include "ui/results_panel.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr TextScreen kHelpScreen{
    "╡ HELP MENU ╞", 35, 10000, 0.2f, 69, 51, 20, 30000, 0.5f, 10000, 0.1f,
};
constexpr TextScreen kInformationScreen{
    "╡ ABOUT Ferrodynics & TOROIDS ╞", 25, 0, 0, 157, 141, 23, 10000, 0.5f, 0, 0,
};

constexpr int kPageDownLines = 16;
constexpr int kPageUpLines = 15;

// Mouse zones (inclusive pixels): the main screen's up and down arrow
// marks, and the key bar's ESC field, wider here than in the menus.
struct Zone {
    int x1, x2, y1, y2;
    int key;
};
constexpr Zone kZones[] = {
    {26, 46, 411, 429, pf::kUp},
    {59, 79, 411, 429, pf::kDown},
    {546, 584, 464, 476, pf::kEsc},
};

// The zone's key when the left button alone is down in one, else none.
int clickedZoneKey() {
    const pf::MouseState m = pf::readMouseState();
    int key = 0;
    if (m.buttons != 1) return key;
    for (const Zone& z : kZones)
        if (m.x >= z.x1 && m.x <= z.x2 && m.y >= z.y1 && m.y <= z.y2) key = z.key;
    return key;
}

// Lights one arrow mark for the length of the scroll tone, then puts all
// marks back to white.
void flashArrowMark(int mark, const TextScreen& screen) {
    design().arrowLit[mark] = 1;
    lightArrowMarks();
    pf::tone(screen.scrollToneHertz, screen.scrollToneTicks);
    resetArrowMarks();
}

void actOnKey(int code, const TextScreen& screen, int& top) {
    switch (code) {
        case pf::kUp:
            flashArrowMark(1, screen);
            if (top > 0) --top;
            break;
        case pf::kDown:
            flashArrowMark(2, screen);
            top = top < screen.lastTop ? top + 1 : screen.lastTop;
            break;
        case pf::kPgDn:
            top = top < screen.pageDownThreshold ? top + kPageDownLines : screen.lastTop;
            break;
        case pf::kPgUp:
            top = top > kPageUpLines ? top - kPageUpLines : 0;
            break;
        case pf::kEsc:
            if (screen.escToneHertz > 0) pf::tone(screen.escToneHertz, screen.escToneTicks);
            break;
        default:
            break;
    }
}

void printWindow(const TextScreen& screen, const std::vector<std::string>& lines, int (*lineColour)(int),
                 int top) {
    for (int row = kViewerFirstRow; row < kViewerFirstRow + kViewerRows; ++row) {
        const int n = row - kViewerFirstRow + 1 + top;
        printAt(row, screen.textColumn, lineColour(n), lines[static_cast<std::size_t>(n - 1)], true);
    }
}

// Blanks the panel and repaints what it covered.
void closeViewer() {
    const std::string blanks(45, ' ');
    for (int row = 4; row <= 24; ++row) printAt(row, 18, blanks);
    drawToroidPicture();
    updateResults();
    showDimensionFigures();
}

}  // namespace

void runTextViewer(const TextScreen& screen, std::vector<std::string> (*buildLines)(),
                   int (*lineColour)(int)) {
    drawScrollPanelFrame();
    printAt(4, screen.titleColumn, 15, screen.title);
    if (screen.openingToneHertz > 0) pf::tone(screen.openingToneHertz, screen.openingToneTicks);
    bool closedByClick = false;
    {
        const std::vector<std::string> lines = buildLines();
        int top = 0;
        while (true) {
            std::string key = pf::readKey();
            const int clicked = clickedZoneKey();
            if (clicked) key = pf::plainKey(clicked);
            actOnKey(pf::keyCode(key), screen, top);
            printWindow(screen, lines, lineColour, top);
            if (pf::isExactlyEsc(key)) {
                closedByClick = clicked != 0;
                break;
            }
        }
    }
    closeViewer();
    // A click on ESC closes the viewer only: the menu it returns to must not
    // see the same button on its own ESC field and end the program.
    if (closedByClick) waitForLeftButtonRelease();
}

void showHelpScreen() { runTextViewer(kHelpScreen, helpTextLines, helpLineColour); }

void showMaterialInformationScreen() {
    runTextViewer(kInformationScreen, materialInformationLines, materialInformationLineColour);
}

}  // namespace kestravo
