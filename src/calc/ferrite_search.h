// The searches over the ferrite toroids: every part and gauge whose winding
// for an inductance fits in one layer (as the iron-powder search, the turns
// by the core's AL alone), and the chokes: every part and gauge whose
// impedance reaches a figure at a frequency, or at every published point of
// a frequency range, with the fewest whole turns that fit in one layer.
//
// The catalogue order is by O.D, then mix (43, 61, 77), then gauge from
// thick to thin, in the data's order where all three are the same.
#pragma once

#include <optional>
#include <vector>

#include "calc/design_record.h"
#include "calc/design_search.h"

namespace kestravo::calc {

// With a frequency, only the parts whose material's data holds it; under a
// drive only designs whose peak flux stays within half the material's
// saturation (a ferrite's rise is not estimated: the data has no loss under
// drive).
std::vector<FerriteRecord> findFerriteDesigns(const SearchQuery& query);

// Both materials, or one, in the query's order; iron powder before ferrite
// at one O.D in the catalogue order.
enum class Material { IronPowder, Ferrite, All };
std::vector<Record> findRecords(const SearchQuery& query, Material material);

struct ChokeQuery {
    double impedanceOhm = 0;
    double lowHz = 0, highHz = 0;  // one frequency: both the same
    std::optional<int> wirePosition;
    std::optional<float> maxOD;  // in
    SearchOrder order = SearchOrder::OD;
};

// A choke: the record wound with its turns, its estimates at the frequency
// of the range where its impedance is least (so its impedance is the least
// it has over the range).
std::vector<FerriteRecord> findChokes(const ChokeQuery& query);

// The frequencies a choke is checked at: the range's ends and every
// published point of the material between them.
std::vector<double> chokeCheckFrequencies(const FerriteMaterial& material, double lowHz, double highHz);

}  // namespace kestravo::calc
