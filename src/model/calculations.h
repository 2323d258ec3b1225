// The rules the design's figures are worked by: the rounding of every stored
// figure, the ring's mean path length, the winding's wire length, copper
// weight and DC resistance, the dimension tolerance and the colour code's
// names. computeDesign (model/design.h) applies them all.
//
// Every figure is a float rounded where it is stored; each formula is worked
// in double precision.
#pragma once

#include <string_view>

namespace kestravo {

// The mean path length (cm) of a ring of these diameters (in): its mean
// circumference, π(OD + ID)/2 with π as 3.14159.
float meanPathLength(float coreOD, float coreID);

// The wire (in) a winding of this many turns takes: each turn around the
// ring's wall (2·height + OD − ID) and over the wire (2·diameter), 5 % more
// for leads and slack, and the mean path length's figure in cm added as it
// always has been, unconverted. Dimensions in inches.
float windingWireLength(float coreOD, float coreID, float coreHeight, float wireDia, float turns, float pathLength);

// Grams of annealed copper (8.89 g/cm³) in a round wire of this diameter and
// length (both in).
float copperWeight(float wireDia, float wireLength);

// Ohms of a winding: ohmsPerKft × wireLength (in) / 12000, 0 if that is not
// finite.
float dcResistance(float ohmsPerKft, float wireLength);

// The dimension tolerance (in) of a core of this outside diameter (in), by
// its size class.
float dimensionTolerance(float coreOD);

// The palette index a code colour is named and shown by. Green (2) reads
// light green (10) in either place, and a black second colour (0) reads grey
// (7), since the code is shown on a black background. -1 for a value that is
// not a palette index.
int namingColour1(float mixColour1);
int namingColour2(float mixColour2);

// The 6-character name of a counted code colour, empty for a colour that has
// no name.
std::string_view colourName(int countedColour);

// Rounds a double to the nearest float as storing it does, a value beyond the
// float range becoming an infinity of its sign.
float roundToSingle(double value);

// Rounds a derived value as storing it does; one that would not be a finite
// number is stored as 0. Every value derived from others goes through it.
float storeDerived(double value);

// The whole number a field without decimals shows for the value: rounded
// half away from zero.
float roundToWhole(float value);

}  // namespace kestravo
