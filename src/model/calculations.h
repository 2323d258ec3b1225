// The magnetic constants of the selected core and the figures of its winding,
// computed from the design record into the design record.
//
// Every result is a float rounded where it is stored; each formula is worked
// in double precision. A result that would not be a finite number (only odd
// custom entries lead there) is stored as 0, and the others keep their values.
#pragma once

#include <string_view>

#include "model/design_record.h"

namespace kestravo {

// Computes turn area, cross-section, path length, volume, both AL values,
// both turn counts, wire length, wire and core weight from the record's core,
// material, wire and inductance, and names the colour code. Without a core
// (coreSize 0) everything but the cross-section is 0; without a permeability
// the AL values, turns, wire length and weights are 0.
void computeResults(DesignRecord& record);

// Ohms of the winding: wireOhmsPerKft × wireLength / 12000, 0 if that is not
// finite. Never stored; every display computes it when it prints.
float dcResistance(const DesignRecord& record);

// Sets dimTolerance (in) from coreOD by the size class of the core.
void setDimensionTolerance(DesignRecord& record);

// The palette index a code colour is named and shown by. Green (2) reads
// light green (10) in either place, and a black second colour (0) reads grey
// (7), since the code is shown on a black background. -1 for a value that is
// not a palette index.
int namingColour1(float mixColour1);
int namingColour2(float mixColour2);

// The 6-character name of a counted code colour, empty for a colour that has
// no name (the stored name is then left as it was).
std::string_view colourName(int countedColour);

// Rounds a double to the nearest float as storing it does, a value beyond the
// float range becoming an infinity of its sign.
float roundToSingle(double value);

// Rounds a derived value as storing it does; one that would not be a finite
// number is stored as 0. Every value derived from others goes through it.
float storeDerived(double value);

}  // namespace kestravo
