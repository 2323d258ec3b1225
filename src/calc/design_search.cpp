#include "calc/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "calc/plain_text.h"
#include "calc/stable_order.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"

namespace kestravo::calc {

namespace {

constexpr double kHzPerMHz = 1e6;

struct OrderName {
    std::string_view name;
    SearchOrder order;
};
constexpr std::array<OrderName, 4> kOrderNames = {{
    {"q", SearchOrder::Q},
    {"od", SearchOrder::OD},
    {"resistance", SearchOrder::Resistance},
    {"turns", SearchOrder::Turns},
}};

// Sizes by O.D; sizes of one O.D (T130, T131, T132) form one group, in
// list order, so that they mingle in the order O.D, mix, gauge.
std::vector<std::vector<int>> sizeGroupsByOD(std::optional<float> maxOD) {
    std::vector<std::vector<int>> groups;
    for (int size = 1; size < kCustomCorePosition; ++size) {
        const float od = kStandardCores[size - 1].od;
        if (maxOD && od > *maxOD) continue;
        auto at = std::find_if(groups.begin(), groups.end(),
                               [&](const std::vector<int>& g) { return kStandardCores[g[0] - 1].od == od; });
        if (at == groups.end()) groups.push_back({size});
        else at->push_back(size);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const std::vector<int>& a, const std::vector<int>& b) {
        return kStandardCores[a[0] - 1].od < kStandardCores[b[0] - 1].od;
    });
    return groups;
}

// A mix without a range holds no frequency.
bool mixHolds(int mix, const std::optional<double>& frequencyHz) {
    if (!frequencyHz) return true;
    const auto range = frequencyRangeOf(kMixes[mix - 1]);
    return range && range->holds(static_cast<float>(*frequencyHz / kHzPerMHz));
}

// Under a drive only a design whose rise is estimated and within the limit
// stays.
bool runsWithinRise(const Estimates& estimates, const EstimateRequest& request) {
    if (!request.drive) return true;
    return estimates.underDrive &&
           !(estimates.underDrive.value->temperatureRiseCelsius > request.riseLimitCelsius);
}

// The designs of the catalogue order that fit and hold the frequency.
std::vector<IronPowderRecord> catalogueDesigns(const SearchQuery& query) {
    std::vector<IronPowderRecord> found;
    found.reserve(kStandardCores.size() * kMixPositions * (query.wirePosition ? 1 : kWirePositions));
    for (const std::vector<int>& group : sizeGroupsByOD(query.maxOD))
        for (int mix : catalogueMixes()) {
            if (!mixHolds(mix, query.estimates.frequencyHz)) continue;
            for (int wire = 1; wire <= kWirePositions; ++wire) {
                if (query.wirePosition && wire != *query.wirePosition) continue;
                for (int size : group) {
                    Design design = computeDesign({size, mix, wire, query.inductance, {}, 0});
                    if (!fitsByBothAlValues(design)) continue;
                    Estimates estimates = estimatesFor(design, std::nullopt, query.estimates);
                    if (runsWithinRise(estimates, query.estimates))
                        found.push_back({std::move(design), std::move(estimates)});
                }
            }
        }
    return found;
}

// Q as the order reads it: a design without one ranks below every Q.
double qOf(const IronPowderRecord& found) {
    return found.estimates.atFrequency ? found.estimates.atFrequency.value->q : -INFINITY;
}

double keyOf(const IronPowderRecord& found, SearchOrder order) {
    switch (order) {
        case SearchOrder::OD: break;
        case SearchOrder::Q: return -qOf(found);
        case SearchOrder::Resistance: return found.design.dcResistance;
        case SearchOrder::Turns: return found.design.turns360;
    }
    return 0;
}

std::vector<IronPowderRecord> sortedFound(std::vector<IronPowderRecord> found, SearchOrder order) {
    if (order == SearchOrder::OD) return found;
    return sortedByKey(std::move(found), [order](const IronPowderRecord& r) { return keyOf(r, order); });
}

}  // namespace

Result<SearchOrder> searchOrderNamed(std::string_view name) {
    for (const OrderName& o : kOrderNames)
        if (o.name == name) return accepted(o.order);
    return Result<SearchOrder>::refused("no order " + quotedInput(name) + "; orders: q, od, resistance, turns");
}

bool fitsByBothAlValues(const Design& design) {
    const int p = design.inputs.wirePosition;
    if (p < 1 || p > kWirePositions) return false;
    const float turns = std::max(design.turns360, design.coreTurns360);
    return !(design.windings[p - 1] < turns);
}

std::vector<int> catalogueMixes() {
    std::vector<int> mixes;
    for (int p = 1; p <= kMixPositions; ++p)
        if (p != kCustomMixPosition) mixes.push_back(p);
    return mixes;
}

std::vector<IronPowderRecord> findDesigns(const SearchQuery& query) {
    const SearchOrder fallback = query.estimates.frequencyHz ? SearchOrder::Q : SearchOrder::OD;
    return sortedFound(catalogueDesigns(query), query.order.value_or(fallback));
}

}  // namespace kestravo::calc
