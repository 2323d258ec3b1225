#include "info/cross_reference.h"

#include <array>
#include <string>

#include "info/button_release.h"
#include "platform/input/keys.h"
#include "platform/runtime/screen.h"
#include "shared/rect.h"
#include "shared/text_output.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kOuterBoxColour = 4, kInnerBoxColour = 5;
constexpr int kTitleColour = 10, kCaptionColour = 13, kKeyNameColour = 14, kTableColour = 15;

// A left click on the caption's "<ESC>" (inclusive pixels) counts as Esc.
constexpr Rect kEscZone{201, 464, 239, 476};

// The heading's second row is printed as it stands; every other row is
// padded, so a row wipes whatever stood to its right up to column 67.
constexpr std::size_t kUnpaddedRow = 1;

void drawFrameAndCaptions() {
    pf::box(0, 5, 639, 471, kOuterBoxColour);
    pf::box(2, 7, 637, 469, kInnerBoxColour);
    // Printed text clears its cells, so title and caption cut both boxes.
    printAt(1, 25, kTitleColour, " CORE MATERIAL CROSS REFERENCE ", true);
    printAt(30, 25, kCaptionColour, " <   > RETURN TO THE PROGRAM ");
    printAt(30, 27, kKeyNameColour, "ESC");
}

void printTable() {
    pf::setTextColour(kTableColour);
    for (std::size_t k = 0; k < kCrossRefRows.size(); ++k) {
        std::string row(kCrossRefRows[k]);
        if (k != kUnpaddedRow) row.resize(kCrossRefWidth, ' ');
        printAt(kCrossRefFirstRow + static_cast<int>(k), kCrossRefColumn, row, true);
    }
}

// The one key the screen answers, as its caption names it.
constexpr std::array<pf::KeyOffer, 1> kOffers = {{{pf::Key::plain(pf::kEsc), "return"}}};

// Waits for Esc or a left click on the caption's ESC; true for the click.
bool waitForEsc() {
    pf::offerKeys("cross reference", kOffers);
    // The F3 field of the main screen's key bar overlaps the ESC zone
    // (x 201 to 210): a click there that opened the screen counts here only
    // once the button has been up.
    bool buttonWasUp = false;
    while (true) {
        const pf::Key key = pf::readKey();
        const pf::MouseState m = pf::readMouseState();
        if (!(m.buttons & 1)) buttonWasUp = true;
        const bool clicked = buttonWasUp && m.buttons == 1 && kEscZone.contains(m.x, m.y);
        // Esc itself: an extended key with Esc's code does not close.
        if (clicked || key.isExactlyEsc()) return clicked;
    }
}

}  // namespace

MenuAnswer showCrossReferenceScreen() {
    pf::hidePointer();
    pf::clearScreen();
    drawFrameAndCaptions();
    printTable();
    pf::showPointer();
    const bool closedByClick = waitForEsc();
    pf::clearScreen();
    pf::hidePointer();
    // The restarted main screen must not take the same click for F3.
    if (closedByClick) waitForLeftButtonRelease();
    return MenuAnswer::RestartDesign;
}

}  // namespace kestravo
