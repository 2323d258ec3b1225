// The one place where the main screen's keys and clicks get their meaning.
// A left-button click on a hot zone stands for the key of that zone; the key
// then moves the running menu's position, lights an arrow mark, opens a
// secondary screen or ends the program, and the answer in redrawCode tells
// the menu what to do next. Every call also draws one step of the mix
// application sketch.
#pragma once

#include <array>
#include <span>

#include "platform/keys.h"

namespace kestravo {

// A clickable rectangle (inclusive pixel bounds) and the key code it stands for.
struct HotZone {
    int xFrom, xTo, yFrom, yTo;
    int keyCode;
};

// Tested in this order; where zones overlap, the last that matches wins.
inline constexpr std::array<HotZone, 12> kHotZones = {{
    {26, 46, 411, 429, platform::kUp},       // up arrow mark
    {59, 79, 411, 429, platform::kDown},     // down arrow mark
    {90, 110, 411, 429, platform::kLeft},    // ◄ mark
    {122, 139, 411, 429, platform::kRight},  // ► mark
    {25, 82, 449, 458, platform::kAltF1},    // "ALT-F1" of the custom-core label
    {25, 52, 464, 476, platform::kF1},       // HELP
    {104, 132, 464, 476, platform::kF2},     // INFO
    {184, 210, 464, 476, platform::kF3},     // CROSS REF
    // FAX: from the bracket before "F8" to the end of "FAX" (columns 43 to
    // 45 end at x 359), well short of the F9 zone.
    {305, 359, 464, 476, platform::kF8},
    {376, 405, 464, 476, platform::kF9},     // Print
    {464, 500, 464, 476, platform::kF10},    // DWG
    {545, 578, 464, 476, platform::kEsc},    // Exit
}};

// The key code of the last zone in the list that contains (x, y), 0 if none.
int hotZoneKey(std::span<const HotZone> zones, int x, int y);

// Interprets design().key (and a click read now) for the running menu, whose
// position is in menuMove; sets redrawCode to 0, 888 or 999.
void dispatchKey();

}  // namespace kestravo
