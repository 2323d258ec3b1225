#include "ui/custom_core_entry.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/calculations.h"
#include "model/design_record.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "shared/scroll_panel.h"
#include "shared/text_output.h"

namespace kestravo {

namespace pf = platform;

namespace {

struct Text {
    int row, column, colour;
    std::string_view text;
};

constexpr std::array<Text, 7> kPanelTexts = {{
    {5, 25, 2, " Ferrodynics manufactures "},
    {6, 25, 2, " custom cores to vendor   "},
    {7, 25, 2, " specifications           "},
    {10, 25, 15, "C "},
    {11, 25, 15, "P "},
    {10, 27, 2, "for custom core size"},
    {11, 27, 2, "for custom core perm"},
}};

struct Prompt {
    int row, column;
    std::string_view text;
};

constexpr Prompt kOdPrompt{13, 25, "ENTER NEW O.D    "};
constexpr Prompt kIdPrompt{14, 25, "ENTER NEW I.D    "};
constexpr Prompt kHeightPrompt{15, 25, "ENTER NEW Height "};
constexpr Prompt kPermPrompt{14, 35, "ENTER NEW PERM  "};

// A value kept in place of an empty entry is shown here, over the "?".
constexpr int kKeptValueColumn = 40;

enum class Choice { Size, Permeability, Close };

bool isLetter(const std::string& key, char upper) {
    return key.size() == 1 && (key[0] == upper || key[0] == upper - 'A' + 'a');
}

// Polls the keyboard (the mouse is not read here) until C, P or Esc. Inside
// the mix menu C asks for the permeability like P, in white.
Choice waitForChoice() {
    while (true) {
        const std::string key = pf::readKey();
        if (isLetter(key, 'C')) {
            pf::setTextColour(15);
            return design().inMixMenu ? Choice::Permeability : Choice::Size;
        }
        if (isLetter(key, 'P')) return Choice::Permeability;
        if (pf::isExactlyEsc(key)) return Choice::Close;
    }
}

// Reads one dimension; 0 (also an empty entry) keeps the value held before
// and shows it. Returns the column after the last one the row now shows.
int readDimension(const Prompt& prompt, float& field) {
    pf::placeCursor(prompt.row, prompt.column);
    const float value = pf::readNumber(prompt.text, true);
    const int typedEnd = pf::cursorColumn();
    if (value != 0) {
        field = value;
        return typedEnd;
    }
    pf::placeCursor(prompt.row, kKeptValueColumn);
    printNumber(field);
    return std::max(typedEnd, pf::cursorColumn());
}

void enterSize() {
    auto& d = design();
    pf::setTextColour(15);
    readDimension(kOdPrompt, d.customOD);
    // The inside diameter must be smaller than the outside one; a refusal
    // beeps, clears the row after the prompt and asks again.
    while (true) {
        const int shownEnd = readDimension(kIdPrompt, d.customID);
        if (d.customID < d.customOD) break;
        pf::beep();
        blankCells(kIdPrompt.row, kKeptValueColumn, shownEnd - kKeptValueColumn);
    }
    readDimension(kHeightPrompt, d.customHeight);
    d.customSize = storeDerived(static_cast<double>(d.customOD) * 100);
    d.coreSize = d.customSize;
}

// The permeability prompt keeps the text colour the choice left (green
// after P, white after C in the mix menu); 0 keeps the former value.
void enterPermeability() {
    auto& d = design();
    pf::placeCursor(kPermPrompt.row, kPermPrompt.column);
    const float value = pf::readNumber(kPermPrompt.text, true);
    if (value != 0) d.customPerm = value;
}

}  // namespace

void enterCustomCore() {
    drawScrollPanelFrame();
    for (const Text& t : kPanelTexts) printAt(t.row, t.column, t.colour, t.text);
    switch (waitForChoice()) {
        case Choice::Size:
            enterSize();
            break;
        case Choice::Permeability:
            enterPermeability();
            break;
        case Choice::Close:
            break;
    }
    closeScrollPanel();
}

}  // namespace kestravo
