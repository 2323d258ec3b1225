#include "info/text_viewer.h"

#include <array>
#include <string>
#include <string_view>

#include "info/button_release.h"
#include "info/help_text.h"
#include "info/material_information_text.h"
#include "platform/input/keys.h"
#include "platform/runtime/screen.h"
#include "shared/arrow_marks.h"
#include "shared/rect.h"
#include "shared/scroll_panel.h"
#include "shared/text_output.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr TextScreen kHelpScreen{
    "help", "╡ HELP MENU ╞", 35, 10000, 0.2f, 69, 51, 20, 30000, 0.5f, 10000, 0.1f,
};
constexpr TextScreen kInformationScreen{
    "material information", "╡ ABOUT Ferrodynics & TOROIDS ╞", 25, 0, 0, 157, 141, 23, 10000, 0.5f, 0, 0,
};

constexpr int kPageDownLines = 16;
constexpr int kPageUpLines = 15;

// Mouse zones (inclusive pixels): the main screen's up and down arrow
// marks, and the key bar's ESC field, wider here than in the menus.
constexpr HotZone kZones[] = {
    {{26, 411, 46, 429}, pf::Key::extended(pf::kUp)},
    {{59, 411, 79, 429}, pf::Key::extended(pf::kDown)},
    {{546, 464, 584, 476}, pf::Key::plain(pf::kEsc)},
};

// The zone's key when the left button alone is down in one, else none.
pf::Key clickedZoneKey() {
    const pf::MouseState m = pf::readMouseState();
    return m.buttons == 1 ? hotZoneKey(kZones, m.x, m.y) : pf::Key::none();
}

// Lights one arrow mark for the length of the scroll tone, then puts all
// marks back to white.
void flashArrowMark(LitArrowMarks& lit, bool LitArrowMarks::*mark, const TextScreen& screen) {
    lightArrowMark(lit, mark);
    pf::tone(screen.scrollToneHertz, screen.scrollToneTicks);
    resetArrowMarks(lit);
}

// What a key does to the first line shown (top, from 0); Esc sounds the
// screen's closing tone.
void scrollUp(LitArrowMarks& lit, const TextScreen& screen, int& top) {
    flashArrowMark(lit, &LitArrowMarks::up, screen);
    if (top > 0) --top;
}

void scrollDown(LitArrowMarks& lit, const TextScreen& screen, int& top) {
    flashArrowMark(lit, &LitArrowMarks::down, screen);
    top = top < screen.lastTop ? top + 1 : screen.lastTop;
}

void pageDown(LitArrowMarks&, const TextScreen& screen, int& top) {
    top = top < screen.pageDownThreshold ? top + kPageDownLines : screen.lastTop;
}

void pageUp(LitArrowMarks&, const TextScreen&, int& top) { top = top > kPageUpLines ? top - kPageUpLines : 0; }

void soundEscTone(LitArrowMarks&, const TextScreen& screen, int&) {
    if (screen.escToneHertz > 0) pf::tone(screen.escToneHertz, screen.escToneTicks);
}

struct ViewerKey {
    pf::KeyPattern on;
    void (*act)(LitArrowMarks& lit, const TextScreen& screen, int& top);
    std::string_view does;  // for the keys offered; the viewer names none of its keys
};

// Every row answers to its code alone: a plain character with a row's code
// ('H' for Up, 'P' for Down, 'I' for PgUp, 'Q' for PgDn) acts as that key,
// as it always has, and an extended Esc sounds the tone. Only Esc itself
// closes the viewer (runTextViewer).
constexpr auto byCode = pf::KeyPattern::anyWithCode;
constexpr std::array<ViewerKey, 5> kViewerKeys = {{
    {byCode(pf::kUp), scrollUp, ""},
    {byCode(pf::kDown), scrollDown, ""},
    {byCode(pf::kPgUp), pageUp, ""},
    {byCode(pf::kPgDn), pageDown, ""},
    {byCode(pf::kEsc), soundEscTone, ""},
}};
constexpr auto kViewerOffers = pf::keyOffersOf(kViewerKeys);

void actOnKey(LitArrowMarks& lit, pf::Key key, const TextScreen& screen, int& top) {
    if (const ViewerKey* k = pf::findKeyRow(kViewerKeys, key)) k->act(lit, screen, top);
}

void printWindow(const TextScreen& screen, const std::vector<std::string>& lines, int (*lineColour)(int),
                 int top) {
    for (int row = kViewerFirstRow; row < kViewerFirstRow + kViewerRows; ++row) {
        const int n = row - kViewerFirstRow + 1 + top;
        printAt(row, screen.textColumn, lineColour(n), lines[static_cast<std::size_t>(n - 1)], true);
    }
}

}  // namespace

void runTextViewer(DesignerState& designer, const TextScreen& screen, std::vector<std::string> (*buildLines)(),
                   int (*lineColour)(int)) {
    drawScrollPanelFrame();
    printAt(4, screen.titleColumn, 15, screen.title);
    if (screen.openingToneHertz > 0) pf::tone(screen.openingToneHertz, screen.openingToneTicks);
    bool closedByClick = false;
    {
        const std::vector<std::string> lines = buildLines();
        int top = 0;
        pf::offerKeys(screen.name, kViewerOffers.all());
        while (true) {
            pf::Key key = pf::readKey();
            const pf::Key clicked = clickedZoneKey();
            if (!clicked.isNone()) key = clicked;
            actOnKey(designer.arrowLit, key, screen, top);
            printWindow(screen, lines, lineColour, top);
            if (key.isExactlyEsc()) {
                closedByClick = !clicked.isNone();
                break;
            }
        }
    }
    closeScrollPanel(designer);
    // A click on ESC closes the viewer only: the menu it returns to must not
    // see the same button on its own ESC field and end the program.
    if (closedByClick) waitForLeftButtonRelease();
}

void showHelpScreen(DesignerState& designer) { runTextViewer(designer, kHelpScreen, helpTextLines, helpLineColour); }

void showMaterialInformationScreen(DesignerState& designer) {
    runTextViewer(designer, kInformationScreen, materialInformationLines, materialInformationLineColour);
}

}  // namespace kestravo
