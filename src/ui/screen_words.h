// The designer's screens in words, for a screen reader beside the page's
// canvas: the design as labelled values made from its figures (not the
// screen's rows, which run three columns together), the menu running and
// its highlighted item, and the help, the material information and the
// cross-reference as their text in full. Every figure is written as the
// screen shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/designer_state.h"

namespace kestravo {

struct LabelledValue {
    std::string label, value;
};

struct ScreenWords {
    std::string heading;                 // "T50-2, 24 AWG, 1000 nH"
    std::string focus;                   // "size T50, 14 of 37"; empty where no menu runs
    std::vector<LabelledValue> figures;  // the design's choices and figures
    std::vector<std::string> text;       // a text screen's lines in full; none elsewhere
};

// The screen waiting for keys, by the name it offers them by ("size
// menu", "help", a number entry's prompt), in words.
ScreenWords screenInWords(const DesignerState& designer, std::string_view screen);

}  // namespace kestravo
