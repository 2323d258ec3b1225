// One design written for people and for scripts: aligned "name  value  unit"
// lines with the maximum-windings list, one JSON object, or one CSV row
// under its header. The names are fixed, for scripts; every number is the
// design's single-precision value as its shortest round-trip decimal, and
// the windings are the wire list's rounded figures.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_design.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

std::string designText(const Design& design);
std::string designJson(const Design& design);  // one line, no line end
std::string designCsvHeader();                 // no line end
std::string designCsvRow(const Design& design);  // no line end

// The same with the estimates asked after the design's own figures
// (calc/estimate_output.h); with no columns, as above.
std::string designText(const Design& design, const Estimates& estimates);
std::string designJson(const Design& design, const Estimates& estimates, const EstimateColumns& columns);
std::string designCsvHeader(const EstimateColumns& columns);
std::string designCsvRow(const Design& design, const Estimates& estimates, const EstimateColumns& columns);

// The part as the text form names it: the power list's 2 and 8 are told
// from the RF list's by name ("T37-8 (power)").
std::string shownPartName(const Design& design);

// Whether a name, in lower case, is one the CSV form writes ("turns360",
// "maxwindings24", "q").
bool isDesignFieldName(std::string_view lowerName);

}  // namespace kestravo::calc
