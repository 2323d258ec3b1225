#include "ui/custom_core_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/calculations.h"
#include "platform/input/keys.h"
#include "platform/runtime/screen.h"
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

struct ChoiceKey {
    pf::KeyPattern on;
    Choice choice;
    std::string_view does;  // as the panel says it, for the keys offered
};

// Exact keys: C and P typed in either case, and Esc itself. Extended keys
// sharing their codes (F9 is 'C', Down is 'P') do nothing.
constexpr auto exactly = pf::KeyPattern::exactly;
constexpr std::array<ChoiceKey, 5> kChoiceKeys = {{
    {exactly(pf::Key::plain('C')), Choice::Size, "custom size"},
    {exactly(pf::Key::plain('c')), Choice::Size, "custom size"},
    {exactly(pf::Key::plain('P')), Choice::Permeability, "custom perm"},
    {exactly(pf::Key::plain('p')), Choice::Permeability, "custom perm"},
    {exactly(pf::Key::plain(pf::kEsc)), Choice::Close, ""},
}};
constexpr auto kChoiceOffers = pf::keyOffersOf(kChoiceKeys);

// Polls the keyboard (the mouse is not read here) until C, P or Esc. Inside
// the mix menu C asks for the permeability like P, in white.
Choice waitForChoice(bool inMixMenu) {
    pf::offerKeys("custom core", kChoiceOffers.all());
    while (true) {
        const ChoiceKey* k = pf::findKeyRow(kChoiceKeys, pf::readKey());
        if (!k) continue;
        if (k->choice == Choice::Size) {
            pf::setTextColour(15);
            return inMixMenu ? Choice::Permeability : Choice::Size;
        }
        return k->choice;
    }
}

// The last column inside the panel's frame: no entry reaches past it.
constexpr int kPanelLastColumn = 61;

// Reads one dimension until it is acceptable: above 0 and passing the extra
// check. An entry of 0 (also an empty one) stands for the value held before
// and shows it at column 40, over the "?". A refusal beeps, blanks the row
// after the prompt's text and asks again. No value when Esc is pressed.
template <typename Check>
std::optional<float> readDimension(const Prompt& prompt, float held, Check acceptable) {
    while (true) {
        pf::placeCursor(prompt.row, prompt.column);
        const std::optional<float> typed = pf::readNumberOrEscape(prompt.text, true, kPanelLastColumn);
        if (!typed) return std::nullopt;
        int shownEnd = pf::cursorColumn();
        float value = *typed;
        if (value == 0) {
            value = held;
            pf::placeCursor(prompt.row, kKeptValueColumn);
            printNumber(value);
            shownEnd = std::max(shownEnd, pf::cursorColumn());
        }
        if (value > 0 && acceptable(value)) return value;
        pf::beep();
        blankCells(prompt.row, kKeptValueColumn, shownEnd - kKeptValueColumn);
    }
}

// The three dimensions are stored only once all three are accepted, so Esc
// at any prompt leaves the custom core as it was. The size number and the
// part name follow the size list's position: the new core is the one
// designed with once CUST is selected.
void enterSize(CustomEntries& custom) {
    pf::setTextColour(15);
    const auto any = [](float) { return true; };
    const std::optional<float> od = readDimension(kOdPrompt, custom.core.od, any);
    if (!od) return;
    // The inside diameter must be smaller than the outside one.
    const std::optional<float> id = readDimension(kIdPrompt, custom.core.id, [&](float v) { return v < *od; });
    if (!id) return;
    const std::optional<float> height = readDimension(kHeightPrompt, custom.core.height, any);
    if (!height) return;
    custom.core = {*od, *id, *height};
    custom.size = storeDerived(static_cast<double>(custom.core.od) * 100);
}

// The permeability prompt keeps the text colour the choice left (green
// after P, white after C in the mix menu); 0 keeps the former value, and a
// value not above 0 is refused with a beep. Esc leaves it as it was.
void enterPermeability(CustomEntries& custom) {
    while (true) {
        pf::placeCursor(kPermPrompt.row, kPermPrompt.column);
        const int entryColumn = kPermPrompt.column + static_cast<int>(kPermPrompt.text.size()) + 2;
        const std::optional<float> typed = pf::readNumberOrEscape(kPermPrompt.text, true, kPanelLastColumn);
        if (!typed) return;
        const float value = *typed != 0 ? *typed : custom.perm;
        if (value > 0) {
            custom.perm = value;
            return;
        }
        const int typedEnd = pf::cursorColumn();
        pf::beep();
        blankCells(kPermPrompt.row, entryColumn, typedEnd - entryColumn);
    }
}

}  // namespace

void enterCustomCore(DesignerState& designer) {
    drawScrollPanelFrame();
    for (const Text& t : kPanelTexts) printAt(t.row, t.column, t.colour, t.text);
    switch (waitForChoice(designer.inMixMenu)) {
        case Choice::Size:
            enterSize(designer.custom);
            break;
        case Choice::Permeability:
            enterPermeability(designer.custom);
            break;
        case Choice::Close:
            break;
    }
    // The panel does not read the mouse: a click made while it was open
    // must not act on the menu after it.
    pf::readMouseState();
    closeScrollPanel(designer);
}

}  // namespace kestravo
