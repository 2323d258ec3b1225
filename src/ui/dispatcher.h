// The one place where the main screen's keys and clicks get their meaning.
// A left-button click on a hot zone stands for the key of that zone; the key
// then moves the running menu's position, lights an arrow mark, opens a
// secondary screen or ends the program, and the answer tells the menu what
// to do next. Every call also draws one step of the mix application sketch.
// It keeps nothing of the key or of its answer.
#pragma once

#include <array>
#include <span>

#include "platform/input/key_offer.h"
#include "platform/input/keys.h"
#include "shared/designer_state.h"
#include "shared/menu_answer.h"
#include "shared/rect.h"

namespace kestravo {

// Tested in this order; where zones overlap, the last that matches wins.
inline constexpr std::array<HotZone, 12> kHotZones = {{
    {{26, 411, 46, 429}, platform::Key::extended(platform::kUp)},       // up arrow mark
    {{59, 411, 79, 429}, platform::Key::extended(platform::kDown)},     // down arrow mark
    {{90, 411, 110, 429}, platform::Key::extended(platform::kLeft)},    // ◄ mark
    {{122, 411, 139, 429}, platform::Key::extended(platform::kRight)},  // ► mark
    {{25, 449, 82, 458}, platform::Key::extended(platform::kAltF1)},    // "ALT-F1" of the custom-core label
    {{25, 464, 52, 476}, platform::Key::extended(platform::kF1)},       // HELP
    {{104, 464, 132, 476}, platform::Key::extended(platform::kF2)},     // INFO
    {{184, 464, 210, 476}, platform::Key::extended(platform::kF3)},     // CROSS REF
    // FAX: from the bracket before "F8" to the end of "FAX" (columns 43 to
    // 45 end at x 359), well short of the F9 zone.
    {{305, 464, 359, 476}, platform::Key::extended(platform::kF8)},
    {{376, 464, 405, 476}, platform::Key::extended(platform::kF9)},     // Print
    {{464, 464, 500, 476}, platform::Key::extended(platform::kF10)},    // DWG
    {{545, 464, 578, 476}, platform::Key::plain(platform::kEsc)},       // Exit
}};

struct Dispatch {
    MenuAnswer answer;
    float position;  // the running menu's position after the key
};

// The keys the menus answer, from the key table, for the keys offered.
std::span<const platform::KeyOffer> designerKeyOffers();

// Interprets the key (or a click read now, which wins) for the running menu
// at `position`.
Dispatch dispatchKey(DesignerState& designer, platform::Key key, float position);

}  // namespace kestravo
