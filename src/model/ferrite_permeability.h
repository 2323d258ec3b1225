// A ferrite's series complex permeability µ = µ′ − jµ″ at a frequency, from
// the material's published points (model/ferrite_data.h): exact at a point,
// and between two neighbouring points each part linear against log10 f. No
// figure outside the material's first and last point: there is no data.
#pragma once

#include "model/ferrite_materials.h"
#include "model/figure.h"

namespace kestravo {

struct ComplexPermeability {
    double real = 0;       // µ′; negative above the material's resonance
    double imaginary = 0;  // µ″, the loss part

    // |µ| = √(µ′² + µ″²), which sets the flux amplitude a current drives.
    double magnitude() const;
};

// µ′ and µ″ at f (Hz); none outside the material's points, naming its range
// ("43 has data from 10 kHz to 3 GHz").
Figure<ComplexPermeability> complexPermeabilityAt(const FerriteMaterial& material, double frequencyHz);

// Whether f (Hz) is within the material's first and last point, both included.
bool withinPublishedPoints(const FerriteMaterial& material, double frequencyHz);

}  // namespace kestravo
