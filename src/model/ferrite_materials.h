// The Fair-Rite ferrite materials of the data (model/ferrite_data.h): all six
// with their figures, whether or not the data has a toroid of them, found by
// their number, and the figures derived from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/ferrite_data.h"
#include "model/figure.h"

namespace kestravo {

using FerriteMaterial = FerriteMaterialRow;

// Every material of the data, in its order: 31, 43, 52, 61, 67, 77.
std::span<const FerriteMaterial> ferriteMaterials();

// The material of this Fair-Rite number ("43"); none, saying so, for a number
// the data does not hold.
Figure<FerriteMaterial> findFerriteMaterial(std::string_view name);

// "MnZn" or "NiZn".
std::string_view compositionName(FerriteComposition composition);

// The density in g/cm³ (the data's kg/m³ / 1000).
double densityGramsPerCm3(const FerriteMaterial& material);

// What the data doubts about the material's resistivity, in a few words;
// empty where it has no doubt. The data's own note where it names the
// resistivity, else the earlier MAS figure where that differs, else the
// source where it says the figure came from elsewhere.
std::string resistivityDoubt(const FerriteMaterial& material);

}  // namespace kestravo
