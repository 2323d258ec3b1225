// The help text (F1): 86 lines on the keys of the three menus and the
// secondary screens, ending with the maker's contact block from the
// installation settings, and the colour each line is shown in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestravo {

constexpr int kHelpLineCount = 86;

// Line n of the text at index n - 1, as written; the contact block's lines
// (76 to 84) are empty here and come from the settings.
extern const std::array<std::string_view, kHelpLineCount> kHelpText;
constexpr int kHelpContactFirstLine = 76;

// The 86 lines, each padded with blanks to the viewer's 38 characters.
std::vector<std::string> helpTextLines();

// Text colour of line n (1 to 86): headings light red, the title and the
// contact block yellow, the rest cyan.
int helpLineColour(int n);

}  // namespace kestravo
