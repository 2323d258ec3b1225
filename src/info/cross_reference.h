// The material cross-reference screen (F3): which grades of CORES
// INTERNATIONAL, PYROFERICS, PERMACORE and QUALITY correspond to the
// vendor's mixes. A fixed table on a screen of its own; nothing on it
// depends on the design. Closing it clears the display, so the design
// restarts after it.
#pragma once

#include <array>
#include <string_view>

#include "shared/menu_answer.h"

namespace kestravo {

// Shows the table and waits for Esc, or a left click on the caption's ESC;
// answers that the design restarts.
MenuAnswer showCrossReferenceScreen();

// The table as printed from column 3: three heading rows (screen rows 3 to
// 5) and the 22 rows of grades (screen rows 6 to 27), trailing blanks
// omitted. Every row but the second heading is printed 65 wide.
constexpr int kCrossRefFirstRow = 3;
constexpr int kCrossRefColumn = 3;
constexpr int kCrossRefWidth = 65;
inline constexpr std::array<std::string_view, 25> kCrossRefRows = {{
    "FERRO          CORES         PYROFERICS      PERMACORE    QUALITY",
    "DYNICS     INTERNATIONAL",
    "~~~~~~     ~~~~~~~~~~~~~     ~~~~~~~~~~      ~~~~~~~~~    ~~~~~~~",
    "  0            00               --              --          ---",
    "  1            07               C               21          Q1",
    "  2            06               E               10          Q7",
    "  3            09               HP              20          Q34",
    "  4            03               J               13          Q22",
    "  6            04               SF              12          Q5",
    "  7            05               TH              11          Q16",
    "  8            10               --              --          --",
    " 10            02               W               14          ---",
    " 12            01               IRN8            8           Q31",
    " 15            08               GS6             18          Q46",
    " 17            22               --              --          --",
    "  2            06               E               10          Q7",
    "  8            19               --              --          --",
    " 26            16               GS6             18          Q46",
    " 40            11               --              75          --",
    " 42            13               B251            --          Q40",
    " 52            27               --              22          --",
    " --            12               --              --          --",
    " --            17               --              --          --",
    " --            23               --              --          --",
    " --            47               --              --          --",
}};

}  // namespace kestravo
