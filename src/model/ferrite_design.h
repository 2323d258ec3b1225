// One inductor wound on a Fair-Rite ferrite toroid, as a value: the part, the
// gauge and the inductance in (FerriteInputs), every figure of the winding
// out (FerriteDesign), by a pure function.
//
// The turns come from the core's AL alone (the maker's, or µ0·µi/C1 where
// the data has none): the iron-powder designer's AL counts the wire's own
// turn area as core, which vendors' ferrite AL values do not. The wire
// length, its DC resistance, the copper weight and the wire list's
// single-layer turns are worked by the iron-powder design's own rules
// (model/calculations.h, model/wire_gauges.h), in its units and float
// rounding: lengths in inches, the mean path length in cm, weights in grams,
// inductance in nH, resistance in ohms.
#pragma once

#include "model/ferrite_catalogue.h"
#include "model/figure.h"
#include "model/wire_gauges.h"

namespace kestravo {

struct FerriteInputs {
    FerritePart part;
    int wirePosition = 1;    // 1 to kWirePositions; 1 is 10 AWG
    float inductance = 0;    // nH

    bool operator==(const FerriteInputs&) const = default;
};

struct FerriteDesign {
    FerriteInputs inputs;

    // The ring's dimensions (in, the part's mm / 25.4) and its mean path
    // length (cm, π(OD + ID)/2 as the iron-powder design works it; the wire
    // length counts it).
    float coreOD = 0, coreID = 0, coreHeight = 0;
    float pathLength = 0;

    float awg = 0;
    float wireDia = 0;         // in
    float wireOhmsPerKft = 0;  // ohm per 1000 ft

    float inductance = 0;  // nH, as asked
    float turns = 0;       // √(L/AL), AL the part's
    float wireLength = 0;  // in
    float dcResistance = 0;
    float wireWeight = 0;  // g of copper
    float coreWeight = 0;  // g, Ve × the material's density

    // Single-layer turns of each gauge of the wire list inside the ring.
    WireListWindings windings;

    // Whether the chosen gauge's winding fits in one layer.
    bool fitsOneLayer() const;
    bool operator==(const FerriteDesign&) const = default;
};

// Every figure of the winding; none for a wire position off the list, an
// inductance that is not a finite number above 0, a part without an AL or
// material, or figures that pass the float range, each saying which.
Figure<FerriteDesign> designFerrite(const FerriteInputs& inputs);

// L = AL·N² (nH) of N turns (finite, above 0; a fraction of a turn is
// allowed) on the part, with its own AL.
Figure<double> ferriteInductanceForTurns(const FerritePart& part, double turns);

}  // namespace kestravo
