#include "drawings/drafting_drawing.h"

#include <array>
#include <string>
#include <string_view>

#include "model/calculations.h"
#include "model/number_format.h"
#include "platform/input/keys.h"
#include "platform/runtime/screen.h"
#include "shared/part_name.h"
#include "shared/rect.h"
#include "shared/text_output.h"
#include "shared/toroid_picture.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kSheetColour = 15;
constexpr int kInstructionColour = 14;

// The framed "<ESC>" of the third instruction line, and the part of it a
// left click closes the sheet from (inclusive pixels).
constexpr Rect kEscFrame{261, 94, 304, 114};
constexpr Rect kEscHotZone{261, 96, 299, 109};

struct SheetLine {
    bool isBox;
    Rect at;
};
// Border, bottom strip, title block, the strip's top over the title block's
// right part, and the divider: four strip cells at x 160, 320 and 570.
constexpr SheetLine kSheetLines[] = {
    {true, {0, 0, 636, 470}},   {true, {0, 430, 570, 470}}, {true, {320, 390, 636, 470}},
    {false, {500, 430, 636, 430}}, {false, {160, 430, 160, 470}},
};

// Where the part name stands on the sheet, below the picture.
constexpr int kPartNameRow = 22, kPartNameColumn = 47;

constexpr int kDataColumn = 2;

std::string repeated(std::string_view text, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += text;
    return out;
}

bool escClicked() {
    const pf::MouseState m = pf::readMouseState();
    return m.buttons == 1 && kEscHotZone.contains(m.x, m.y);
}

// What the instructions ask for: Print Screen when ready, Esc when done.
constexpr std::array<pf::KeyOffer, 2> kOffers = {{
    pf::KeyOffer::printScreen("when ready"),
    {pf::Key::plain(pf::kEsc), "when done"},
}};

void waitForEsc() {
    pf::offerKeys("drafting drawing", kOffers);
    while (true) {
        const pf::Key key = pf::readKey();
        // Esc itself: an extended key with Esc's code does not close.
        if (escClicked() || key.isExactlyEsc()) return;
    }
}

void drawSheetLines() {
    for (const SheetLine& l : kSheetLines) {
        if (l.isBox)
            pf::box(l.at.x1, l.at.y1, l.at.x2, l.at.y2, kSheetColour);
        else
            pf::line(l.at.x1, l.at.y1, l.at.x2, l.at.y2, kSheetColour);
    }
}

void printSheetTexts(std::string_view date, std::string_view time) {
    pf::setTextColour(kSheetColour);
    printAt(2, 2, "NOTES:");
    printAt(28, 2, "DRAWN:");
    printAt(28, 22, "DATE: " + std::string(date));
    printAt(29, 22, "TIME: " + std::string(time));
    printAt(28, 42, "P/N:");
    printAt(28, 73, "REV:");
}

void printDataColumn(const DesignResult& d) {
    pf::setTextColour(kSheetColour);
    printAt(9, kDataColumn, repeated("═", 31));
    printAt(10, kDataColumn, "INDUCTANCE    = " + freeFormat(d.inductance) + "nh");
    printAt(11, kDataColumn, underTemplate("TURNS 360°cov =#####.# ", {d.turns360}));
    printAt(12, kDataColumn, underTemplate("TURNS 200°cov =#####.# ", {d.turns200}));
    printAt(13, kDataColumn, "Type          = " + std::string(d.ironCompound));
    printAt(14, kDataColumn, "Freq. range   = " + std::string(d.freqRange) + " MHz");
    printAt(15, kDataColumn, "Color code    = " + std::string(d.colourName1) + "/" + std::string(d.colourName2));
    printAt(16, kDataColumn, underTemplate("Permeability  = ###.#", {d.permeability}));
    printAt(17, kDataColumn, underTemplate("Temp coeff.   = +###.### ppm/c°", {d.tempCoeff}));
    printAt(18, kDataColumn, underTemplate("Wire length   = ###.### in", {d.wireLength}));
    printAt(19, kDataColumn, underTemplate("DC Resistance = ###.####### Ω ", {d.dcResistance}));
    printAt(20, kDataColumn, underTemplate("Wire diameter = ###.### in", {d.wireDia}));
    printAt(21, kDataColumn, underTemplate("TRUE AL value = ###.### ", {d.alValue}));
    printAt(22, kDataColumn, underTemplate("Core volume   = ###.#### cc ", {d.coreVolume}));
    printAt(23, kDataColumn, underTemplate("Core weight   = ####.#### gm ", {d.coreWeight}));
    printAt(24, kDataColumn, underTemplate("Wire weight   = ####.#### gm ", {d.wireWeight}));
    printAt(25, kDataColumn, underTemplate("Mean core length  = ##.#### cm", {d.pathLength}));
    printAt(26, kDataColumn, underTemplate("Cross sec. area   = ##.#### cm²", {d.crossSection}));
}

void printDrawingDimensionFigures(const DesignResult& d) {
    pf::setTextColour(kSheetColour);
    // Outside diameter between its arrows right of the ring; inside diameter
    // above the ring; height above the side view; each with its tolerance.
    printAt(15, 72, underTemplate("##.###", {d.coreOD}));
    printAt(16, 73, underTemplate("±.###", {d.dimTolerance}));
    printAt(10, 62, underTemplate("#.###", {d.coreID}));
    printAt(11, 62, underTemplate("±.###", {d.dimTolerance}));
    printAt(10, 45, underTemplate("#.###", {d.coreHeight}));
    printAt(11, 45, underTemplate("±.###", {d.dimTolerance}));
}

void printDrawingInstructions() {
    pf::setTextColour(kInstructionColour);
    printAt(3, 15, "YOU MUST LOAD GRAPHICS.COM PRIOR TO RUNNING KESTRAVO");
    printAt(5, 20, "PRESS THE <PRINT SCREEN> KEY WHEN READY");
    printAt(7, 24, "PRESS THE <ESC> KEY WHEN DONE");
    pf::box(kEscFrame.x1, kEscFrame.y1, kEscFrame.x2, kEscFrame.y2, kInstructionColour);
}

}  // namespace

void drawDraftingSheet(const DesignResult& design, std::string_view date, std::string_view time,
                       KeyInstructions instructions) {
    pf::clearScreen();
    pf::hidePointer();
    // Print Screen prints the sheet from here until the screen is cleared.
    pf::recordScreenForPrinting();
    pf::setTextColour(kSheetColour);

    // On the sheet the picture stands at (506, 240) in white and grey.
    drawToroidPicture(design, PicturePlace::DrawingSheet);
    drawSheetLines();
    showPartName(design, kPartNameRow, kPartNameColumn);
    // Everything after the part name is white whatever the material.
    printSheetTexts(date, time);
    printDataColumn(design);
    printDrawingDimensionFigures(design);
    if (instructions == KeyInstructions::Shown) printDrawingInstructions();
}

MenuAnswer showDraftingDrawing(const DesignResult& design) {
    drawDraftingSheet(design, pf::dateText(), pf::timeText(), KeyInstructions::Shown);
    pf::showPointer();

    waitForEsc();

    pf::hidePointer();
    pf::clearScreen();
    return MenuAnswer::RestartDesign;
}

}  // namespace kestravo
