// The design search: every catalogue core size and mix, and every gauge or
// the one asked for, whose winding for the inductance fits in one layer
// whichever AL value the core follows (the gauge's maximum windings reach
// both the designer's turns and the core's own AL value's), and, with a
// frequency, whose mix's range as the screen shows it holds it (mixes
// without a range are then left out). Under a drive, a design whose
// temperature rise passes the limit, or cannot be estimated, is left out.
//
// The catalogue order is by O.D, then mix as the menus list them, then
// gauge from thick to thin; sizes of one O.D mingle in that order, in list
// order where all three are the same. A sort key reorders it, keeping the
// catalogue order among equals.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/calc_design.h"
#include "calc/design_record.h"
#include "calc/result.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

// What the found designs are ordered by: the catalogue (O.D), Q highest
// first (designs without a Q last), DC resistance lowest first, turns
// fewest first.
enum class SearchOrder { OD, Q, Resistance, Turns };

// "q", "od", "resistance", "turns"; a refusal names the choices.
Result<SearchOrder> searchOrderNamed(std::string_view name);

struct SearchQuery {
    float inductance = 0;              // nH
    std::optional<int> wirePosition;   // 1 to 16
    std::optional<float> maxOD;        // in
    // The estimates every found design gets; their frequency also keeps
    // the mixes whose range holds it, their drive leaves out the designs
    // that run past the rise limit.
    EstimateRequest estimates;
    // The catalogue's, unless given; Q when a frequency is given.
    std::optional<SearchOrder> order;
};


std::vector<IronPowderRecord> findDesigns(const SearchQuery& query);

// Whether the design's gauge winds in one layer by the designer's AL value
// and by the core's own.
bool fitsByBothAlValues(const Design& design);

// The catalogue's mix positions as the menus list them, custom mix aside.
std::vector<int> catalogueMixes();

}  // namespace kestravo::calc
