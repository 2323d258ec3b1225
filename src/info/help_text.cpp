#include "info/help_text.h"

#include <algorithm>

#include "info/text_lines.h"
#include "settings.h"

namespace kestravo {

namespace {

constexpr int kHeadingColour = 12, kTitleColour = 14, kBodyColour = 3;

constexpr std::array<int, 11> kHeadingLines = {2, 3, 8, 15, 20, 30, 34, 42, 48, 60, 65};
constexpr int kTitleLine = 1;
constexpr int kYellowContactFirst = 76, kYellowContactLast = 82;

}  // namespace

const std::array<std::string_view, kHelpLineCount> kHelpText = {{
    "              HELP",
    "             ~~~~~~",
    "     ↑↓",
    "     The up and down arrow keys,",
    "     tapped or held down, move the",
    "     highlight up and down the menus.",
    "",
    "     ◄ ►",
    "     With the item wanted highlighted,",
    "     the right arrow key proceeds to",
    "     the next menu and the left arrow",
    "     key to the previous one. The",
    "     selection stays highlighted.",
    "",
    "     F1",
    "     Shows this help screen at any",
    "     time while one of the three",
    "     menus is running.",
    "",
    "     F2",
    "     Shows information about the",
    "     Ferrodynics iron-powder core",
    "     materials: a brief synopsis of",
    "     each material and its uses,",
    "     their relative costs, and a",
    "     description of other products.",
    "     Available at any time while one",
    "     of the three menus is running.",
    "",
    "     F3",
    "     Cross reference with other major",
    "     manufacturers.",
    "",
    "     F8",
    "     Opens the fax information screen.",
    "     Enter the cores to be quoted",
    "     there, then print a fax form",
    "     ready to send to the vendor.",
    "     Consult the manual if problems",
    "     occur.",
    "",
    "     F9",
    "     Sends all data of the selected",
    "     inductor to the printer, at any",
    "     time while one of the three",
    "     menus is running.",
    "",
    "     F10",
    "     Plots an A-size drafting-type",
    "     drawing on the screen, at any",
    "     time while one of the three",
    "     menus is running. The Print",
    "     Screen key saves the drawing as",
    "     a PNG file, kestravo-screen-",
    "     NNN.png, in the working folder;",
    "     print it rotated for a full-size",
    "     copy. No screen-dump driver",
    "     (GRAPHICS.COM) needs loading.",
    "",
    "     <ESC>",
    "     Leaves the program at any time",
    "     while one of the three menus is",
    "     running.",
    "",
    "     <ENTER>",
    "     Press Enter after typing the",
    "     inductance to carry out the",
    "     entry. Enter before typing a",
    "     value repeats the last value",
    "     entered. The same holds when",
    "     entering data after choosing a",
    "     custom core or custom mix",
    "     (ALT-F1).",
    "",
    "",
    "",  // 76: helpContactLines[0]
    "",  // 77: helpContactLines[1]
    "",  // 78: helpContactLines[2]
    "",  // 79: helpContactLines[3]
    "",  // 80: helpContactLines[4]
    "",  // 81: helpContactLines[5]
    "",  // 82: helpContactLines[6]
    "",  // 83: helpContactLines[7]
    "",  // 84: helpContactLines[8]
    "",
    "",
}};

std::vector<std::string> helpTextLines() {
    std::vector<std::string> lines;
    lines.reserve(kHelpLineCount);
    const auto contactLines = settings::helpContactLines();
    for (int n = 1; n <= kHelpLineCount; ++n) {
        const int contact = n - kHelpContactFirstLine;
        const bool inContactBlock = contact >= 0 && contact < static_cast<int>(contactLines.size());
        lines.push_back(viewerLine(inContactBlock ? std::string_view(contactLines[contact]) : kHelpText[n - 1]));
    }
    return lines;
}

int helpLineColour(int n) {
    if (std::find(kHeadingLines.begin(), kHeadingLines.end(), n) != kHeadingLines.end()) return kHeadingColour;
    if (n == kTitleLine || (n >= kYellowContactFirst && n <= kYellowContactLast)) return kTitleColour;
    return kBodyColour;
}

}  // namespace kestravo
