#include "calc/calc_design.h"

#include <cmath>
#include <numbers>

#include "calc/part_parser.h"
#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"

namespace kestravo::calc {

namespace {

// µ0 in nH per cm: 4π × 10⁻⁷ H/m. The core's AL value in nH per turn² is
// µ0 µ A / l with A in cm² and l in cm.
constexpr double kMu0NanohenryPerCm = 4 * std::numbers::pi;

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

Result<float> dimension(const char* name, const std::string& text) {
    const auto value = parsePositive(text);
    if (!value) return Result<float>::refused(std::string(name) + ": " + value.refusal);
    return value;
}

// The custom core's dimensions: all three, above 0, I.D below O.D.
Result<DesignRequest> withCustomCore(DesignRequest request, const DesignFields& f) {
    if (f.od.empty() || f.id.empty() || f.height.empty())
        return Result<DesignRequest>::refused("part: the custom core CUST needs od, id and height");
    const auto od = dimension("od", f.od), id = dimension("id", f.id), height = dimension("height", f.height);
    for (const auto* v : {&od, &id, &height})
        if (!*v) return Result<DesignRequest>::refused(v->refusal);
    if (!(*id < *od)) return Result<DesignRequest>::refused("id: the inside diameter must be below the outside diameter");
    request.customOD = *od;
    request.customID = *id;
    request.customHeight = *height;
    return accepted(request);
}

}  // namespace

Result<DesignRequest> requestFrom(const DesignFields& f) {
    const auto part = parsePart(f.part, f.powerList);
    if (!part) return Result<DesignRequest>::refused("part: " + part.refusal);
    const auto wire = parseWire(f.wire);
    if (!wire) return Result<DesignRequest>::refused("wire: " + wire.refusal);
    const auto inductance = parseInductance(f.inductance);
    if (!inductance) return Result<DesignRequest>::refused("inductance: " + inductance.refusal);
    DesignRequest request{part->sizePosition, part->mixPosition, *wire, *inductance};

    const bool customCore = request.sizePosition == kCustomCorePosition;
    const bool customMix = request.mixPosition == kCustomMixPosition;
    if (!customCore && !(f.od.empty() && f.id.empty() && f.height.empty()))
        return Result<DesignRequest>::refused("od: dimensions are for the custom core only (CUST-MIX)");
    if (!customMix && !f.mu.empty())
        return Result<DesignRequest>::refused("mu: a permeability is for the custom mix only (SIZE-CUST)");
    if (customCore) {
        auto withCore = withCustomCore(request, f);
        if (!withCore) return withCore;
        request = *withCore;
    }
    if (customMix) {
        if (f.mu.empty()) return Result<DesignRequest>::refused("part: the custom mix CUST needs mu");
        const auto mu = dimension("mu", f.mu);
        if (!mu) return Result<DesignRequest>::refused(mu.refusal);
        request.customPerm = *mu;
    }
    return accepted(request);
}

Design computeDesign(const DesignRequest& request) {
    Design design;
    DesignRecord& d = design.record;
    resetDesign(d);
    // The custom entries as the custom-core entry stores them.
    d.customOD = request.customOD;
    d.customID = request.customID;
    d.customHeight = request.customHeight;
    d.customSize = storeDerived(static_cast<double>(d.customOD) * 100);
    d.customPerm = request.customPerm;
    // The three menus' selections, as each leaves the record.
    const auto size = static_cast<float>(request.sizePosition);
    const auto mix = static_cast<float>(request.mixPosition);
    const auto wire = static_cast<float>(request.wirePosition);
    selectCataloguePosition(d, size);
    d.sizeMenuPos = d.sizeCursor = size;
    selectMix(d, mix);
    d.mixMenuPos = d.mixCursor = mix;
    d.mixPage = isPowerList(mix) ? MixPage::Power : MixPage::Rf;
    selectWire(d, wire);
    d.wireMenuPos = d.wireCursor = wire;
    d.inductance = d.lastInductance = request.inductance;
    computeResults(d);
    setDimensionTolerance(d);

    if (d.pathLength > 0)
        design.coreAlValue = storeDerived(kMu0NanohenryPerCm * d.permeability * d.crossSection / d.pathLength);
    if (design.coreAlValue > 0) design.coreTurns360 = storeDerived(std::sqrt(static_cast<double>(d.inductance) / design.coreAlValue));
    for (int p = 1; p <= kWirePositions; ++p) design.windings[p - 1] = maximumWindings(d.coreID, seriesDiameter(p));
    return design;
}

std::string partName(const DesignRecord& record) {
    const std::string mix = record.mixName == "Cust" ? "CUST" : trimmed(record.mixName);
    return trimmed(record.sizeName) + "-" + mix;
}

float awgOf(const DesignRecord& record) { return gauge(record.wireMenuPos); }

}  // namespace kestravo::calc
