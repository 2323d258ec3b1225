#include "calc/ferrite_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/stable_order.h"
#include "model/ferrite_catalogue.h"
#include "model/ferrite_materials.h"
#include "model/ferrite_permeability.h"

namespace kestravo::calc {

namespace {

// Parts and gauges in the catalogue order; mix: the mix's place in it.
struct Candidate {
    FerritePart part;
    std::size_t mix = 0;
    int wire = 0;
};

std::vector<Candidate> catalogueCandidates(std::optional<int> wirePosition, std::optional<float> maxOD) {
    const std::vector<std::string_view> mixes = ferriteToroidMixes();
    std::vector<Candidate> candidates;
    for (const FerritePart& part : ferriteParts()) {
        if (maxOD && static_cast<float>(part.odInches()) > *maxOD) continue;
        const auto mix = static_cast<std::size_t>(std::find(mixes.begin(), mixes.end(), part.mix) - mixes.begin());
        for (int wire = 1; wire <= kWirePositions; ++wire)
            if (!wirePosition || wire == *wirePosition) candidates.push_back({part, mix, wire});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.part.odMm != b.part.odMm) return a.part.odMm < b.part.odMm;
        if (a.mix != b.mix) return a.mix < b.mix;
        return a.wire < b.wire;
    });
    return candidates;
}

bool dataHolds(const FerritePart& part, const std::optional<double>& frequencyHz) {
    if (!frequencyHz) return true;
    const Figure<FerriteMaterial> material = findFerriteMaterial(part.mix);
    return material && withinPublishedPoints(*material.value, *frequencyHz);
}

bool withinHalfSaturation(const FerriteEstimates& e, const EstimateRequest& request) {
    if (!request.drive) return true;
    return e.underDrive && !(e.underDrive.value->saturationShare > 0.5);
}

// A record's figures the orders read.
double odOf(const Record& r) {
    if (const auto* iron = std::get_if<IronPowderRecord>(&r)) return iron->design.coreOD;
    return std::get<FerriteRecord>(r).design.coreOD;
}

double qOf(const Record& r) {
    if (const auto* iron = std::get_if<IronPowderRecord>(&r))
        return iron->estimates.atFrequency ? iron->estimates.atFrequency.value->q : -INFINITY;
    const auto& at = std::get<FerriteRecord>(r).estimates.atFrequency;
    return at && at.value->q ? *at.value->q.value : -INFINITY;
}

double resistanceOf(const Record& r) {
    if (const auto* iron = std::get_if<IronPowderRecord>(&r)) return iron->design.dcResistance;
    return std::get<FerriteRecord>(r).design.dcResistance;
}

double turnsOf(const Record& r) {
    if (const auto* iron = std::get_if<IronPowderRecord>(&r)) return iron->design.turns360;
    return std::get<FerriteRecord>(r).design.turns;
}

double keyOf(const Record& r, SearchOrder order) {
    switch (order) {
        case SearchOrder::OD: return odOf(r);
        case SearchOrder::Q: return -qOf(r);
        case SearchOrder::Resistance: return resistanceOf(r);
        case SearchOrder::Turns: return turnsOf(r);
    }
    return 0;
}

std::vector<Record> sortedRecords(std::vector<Record> records, SearchOrder order) {
    return sortedByKey(std::move(records), [order](const Record& r) { return keyOf(r, order); });
}

// The design of whole turns on the part, or none.
std::optional<FerriteDesign> woundWith(const FerritePart& part, int wire, int turns) {
    const Figure<double> inductance = ferriteInductanceForTurns(part, turns);
    if (!inductance) return std::nullopt;
    const Figure<FerriteDesign> design = designFerrite({part, wire, static_cast<float>(*inductance.value)});
    if (!design) return std::nullopt;
    return *design.value;
}

// The least impedance of the design over the frequencies, and where.
std::optional<std::pair<double, double>> leastImpedance(const FerriteDesign& design, const std::vector<double>& hz) {
    std::optional<std::pair<double, double>> least;
    for (double f : hz) {
        const Figure<FerriteAtFrequency> at = ferriteAtFrequency(design, f);
        if (!at) return std::nullopt;
        if (!least || at.value->impedanceOhm < least->first) least = {{at.value->impedanceOhm, f}};
    }
    return least;
}

// The fewest whole turns, up to what one layer holds, whose least
// impedance reaches the figure: the impedance rises with the turns (the
// core's part as N², the copper's as N), so the turns are bisected.
std::optional<FerriteRecord> chokeOf(const Candidate& c, const ChokeQuery& query, const std::vector<double>& hz) {
    const auto reaches = [&](int turns) {
        const auto design = woundWith(c.part, c.wire, turns);
        if (!design) return false;
        const auto least = leastImpedance(*design, hz);
        return least && least->first >= query.impedanceOhm;
    };
    const auto layer = woundWith(c.part, c.wire, 1);
    if (!layer) return std::nullopt;
    const int most = static_cast<int>(std::floor(layer->windings.windings[c.wire - 1]));
    if (most < 1 || !reaches(most)) return std::nullopt;
    int low = 0, high = most;  // low does not reach, high does
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (reaches(mid) ? high : low) = mid;
    }
    const auto design = woundWith(c.part, c.wire, high);
    const auto least = leastImpedance(*design, hz);
    EstimateRequest at;
    at.frequencyHz = least->second;
    return FerriteRecord{*design, ferriteEstimatesFor(*design, std::nullopt, at)};
}

}  // namespace

std::vector<FerriteRecord> findFerriteDesigns(const SearchQuery& query) {
    std::vector<FerriteRecord> found;
    for (const Candidate& c : catalogueCandidates(query.wirePosition, query.maxOD)) {
        if (!dataHolds(c.part, query.estimates.frequencyHz)) continue;
        const Figure<FerriteDesign> design = designFerrite({c.part, c.wire, query.inductance});
        if (!design || !design.value->fitsOneLayer()) continue;
        FerriteEstimates estimates = ferriteEstimatesFor(*design.value, std::nullopt, query.estimates);
        if (withinHalfSaturation(estimates, query.estimates)) found.push_back({*design.value, std::move(estimates)});
    }
    return found;
}

std::vector<Record> findRecords(const SearchQuery& query, Material material) {
    std::vector<Record> records;
    if (material != Material::Ferrite) {
        SearchQuery inCatalogueOrder = query;
        inCatalogueOrder.order = SearchOrder::OD;
        for (IronPowderRecord& r : findDesigns(inCatalogueOrder)) records.emplace_back(std::move(r));
    }
    if (material != Material::IronPowder)
        for (FerriteRecord& r : findFerriteDesigns(query)) records.emplace_back(std::move(r));
    const SearchOrder fallback = query.estimates.frequencyHz ? SearchOrder::Q : SearchOrder::OD;
    return sortedRecords(std::move(records), query.order.value_or(fallback));
}

std::vector<double> chokeCheckFrequencies(const FerriteMaterial& material, double lowHz, double highHz) {
    std::vector<double> hz = {lowHz};
    for (const ComplexPermeabilityPoint& point : material.points)
        if (point.frequencyHz > lowHz && point.frequencyHz < highHz) hz.push_back(point.frequencyHz);
    if (highHz > lowHz) hz.push_back(highHz);
    return hz;
}

std::vector<FerriteRecord> findChokes(const ChokeQuery& query) {
    std::vector<Record> chokes;
    for (const Candidate& c : catalogueCandidates(query.wirePosition, query.maxOD)) {
        const Figure<FerriteMaterial> material = findFerriteMaterial(c.part.mix);
        if (!material || !withinPublishedPoints(*material.value, query.lowHz) ||
            !withinPublishedPoints(*material.value, query.highHz))
            continue;
        if (auto choke = chokeOf(c, query, chokeCheckFrequencies(*material.value, query.lowHz, query.highHz)))
            chokes.emplace_back(std::move(*choke));
    }
    std::vector<FerriteRecord> sorted;
    for (Record& r : sortedRecords(std::move(chokes), query.order)) sorted.push_back(std::move(std::get<FerriteRecord>(r)));
    return sorted;
}

}  // namespace kestravo::calc
