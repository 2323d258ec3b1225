// The batch's input: CSV with a header line naming the columns part, wire
// (or awg), inductance (or turns, one of the two a line) and, optionally, od, id, height, mu, power (1 for
// the power list's entry of mixes 2 and 8), list (rf or power), freq (MHz)
// and vrms or irms for the estimates at that frequency, in any
// order and case, separated by commas or semicolons as the header is. Each
// further line is one design; blank lines are skipped. Line numbers count
// the header as 1.
//
// The CSV calc writes for designs reads back: the other fields it writes
// (turns360, alValue, …) are figures, not requests, and are passed over;
// for a custom core or mix with no od, id, height or mu given, its figures
// coreOD, coreID, coreHeight and permeability are the ones it was made of.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/calc_design.h"
#include "calc/design_record.h"
#include "calc/result.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

enum BatchColumn {
    kPartColumn,
    kWireColumn,
    kInductanceColumn,
    kODColumn,
    kIDColumn,
    kHeightColumn,
    kMuColumn,
    kPowerColumn,
    kListColumn,
    // The written figures a custom part is made of.
    kCoreODColumn,
    kCoreIDColumn,
    kCoreHeightColumn,
    kPermeabilityColumn,
    // The estimates asked (calc/working_estimates.h); turns in place of inductance.
    kTurnsColumn,
    kFreqColumn,
    kVrmsColumn,
    kIrmsColumn,
    kBatchColumns
};

// Which field of a line each column is (-1 when absent), and how fields
// are separated.
struct BatchHeader {
    std::array<int, kBatchColumns> field{};
    char separator = ',';
    std::size_t columns = 0;
    // The estimate fields every line's output has, by the columns named.
    EstimateColumns estimates() const;
};

struct BatchLine {
    int number = 0;           // line in the file
    Record record;            // the design and the estimates the line asked, when refusal is empty
    std::string refusal;      // "wire: no wire gauge 25; …"
};

Result<BatchHeader> readBatchHeader(std::string_view line);
// maxRise: the rise limit every line's drive is warned by, as typed ("" the default).
BatchLine readBatchLine(const BatchHeader& header, std::string_view text, int number, const std::string& maxRise = "");
bool isBlankLine(std::string_view line);

}  // namespace kestravo::calc
