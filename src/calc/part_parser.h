// Reading what a user types for a design: the part as on a core's label
// (T50-2, t106-26, CUST-2, T50-CUST), the wire gauge (24, 24AWG), the
// inductance with an optional unit (1000, 1uH, 4.7µH, 2mH) and plain
// positive numbers (dimensions, permeability, frequency).
//
// Every refusal says what was wrong and, for a part or gauge that is not in
// the catalogue, lists the valid choices.
#pragma once

#include <string_view>

#include "calc/result.h"

namespace kestravo::calc {

struct PartChoice {
    int sizePosition = 0;  // 1 to 37 of the size list, 37 the custom core
    int mixPosition = 0;   // 1 to 22 of the mix lists, 14 the custom mix
};

// Mixes 2 and 8 stand in both lists: the RF list's entry unless powerList.
Result<PartChoice> parsePart(std::string_view text, bool powerList);

// The wire list position (1 to 16) of an even gauge from 10 to 40 AWG.
Result<int> parseWire(std::string_view text);

// nH, from a number with an optional unit nH, uH, µH or mH.
Result<float> parseInductance(std::string_view text);

// A number above 0 that is finite in single precision.
Result<float> parsePositive(std::string_view text);

}  // namespace kestravo::calc
