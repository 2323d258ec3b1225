// The lines of the text viewer's texts: 38 characters each, padded with
// blanks, so that every line printed wipes the one it replaces.
#pragma once

#include <string>
#include <string_view>

namespace kestravo {

constexpr int kViewerLineWidth = 38;

// The text padded with blanks to 38 characters (counted as characters,
// not bytes). A longer text is kept whole.
std::string viewerLine(std::string_view text);

}  // namespace kestravo
