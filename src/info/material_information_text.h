// The material-information text (F2): 175 lines about the vendor's
// iron-powder materials, their uses and relative costs and its other
// products, with the maker's and the vendor's contact lines from the
// installation settings, and the colour each line is shown in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestravo {

constexpr int kInformationLineCount = 175;

// Line n of the text at index n - 1, as written; the maker's contact block
// (161 to 168) and the vendor's toll-free number (171) come from the
// settings.
extern const std::array<std::string_view, kInformationLineCount> kInformationText;
constexpr int kInformationContactFirstLine = 161;
constexpr int kInformationTollFreeLine = 171;

// The 175 lines, each padded with blanks to the viewer's 38 characters.
std::vector<std::string> materialInformationLines();

// Text colour of line n (1 to 175): section headings light red, material
// headings yellow, the rest cyan.
int materialInformationLineColour(int n);

}  // namespace kestravo
