// The text form of a search: one line per design under one heading, in
// columns wide enough for the catalogue's figures. The figures are rounded
// for reading (turns to 0.01, O.D to 0.001 in, resistance to 0.0001 Ω, Q
// to 0.1, reactance to 0.01 Ω, rise to 0.1 °C); --json and --csv carry them
// whole. A figure the design has no estimate of is "-".
#pragma once

#include <string>

#include "calc/design_record.h"

namespace kestravo::calc {

// Which estimate columns the table has: Q and reactance at a frequency,
// the temperature rise under a drive.
struct SearchTableColumns {
    bool frequency = false, drive = false;
};

// Each with its line end.
std::string searchTableHeading(const SearchTableColumns& columns);
std::string searchTableRow(const IronPowderRecord& found, const SearchTableColumns& columns);
std::string searchTableRow(const FerriteRecord& found, const SearchTableColumns& columns);

// The choke search's table: part, gauge, turns, O.D, DC resistance, the
// least impedance over the range (Ω) and the frequency it is least at (MHz).
std::string chokeTableHeading();
std::string chokeTableRow(const FerriteRecord& choke);

}  // namespace kestravo::calc
