#include "calc/ferrite_record.h"

#include <cctype>

#include "calc/part_parser.h"
#include "calc/plain_text.h"
#include "calc/shortest_float.h"
#include "model/ferrite_materials.h"
#include "model/ferrite_permeability.h"
#include "model/ferrite_catalogue.h"
#include "model/working_frequency.h"

namespace kestravo::calc {

namespace {

using Refused = Result<FerriteRecord>;

// The inductance asked for, typed or wound by the turns on the part's AL.
Result<float> ferriteInductanceAsked(const DesignFields& f, const FerritePart& part) {
    if (!f.turns.empty() && !f.inductance.empty())
        return Result<float>::refused("inductance and turns: give one of the two");
    if (f.turns.empty()) {
        const auto inductance = parseInductance(f.inductance);
        if (!inductance) return Result<float>::refused("inductance: " + inductance.refusal);
        return inductance;
    }
    const auto turns = turnsFrom(f.turns);
    if (!turns) return Result<float>::refused(turns.refusal);
    const Figure<double> wound = ferriteInductanceForTurns(part, **turns);
    if (!wound) return Result<float>::refused("turns: " + std::string(wound.reason));
    return accepted(static_cast<float>(*wound.value));
}

// What only an iron-powder part takes.
std::string ironPowderOnly(const DesignFields& f) {
    if (!(f.od.empty() && f.id.empty() && f.height.empty())) return "od: dimensions are for the custom core only (CUST-MIX)";
    if (!f.mu.empty()) return "mu: a permeability is for the custom mix only (SIZE-CUST)";
    if (f.powerList) return "power: the power list is one of iron-powder mixes";
    return "";
}

}  // namespace

bool isFerritePartName(std::string_view text) {
    const std::string_view part = trimmed(text, kWhiteSpace);
    return part.size() >= 2 && std::toupper(static_cast<unsigned char>(part[0])) == 'F' &&
           std::toupper(static_cast<unsigned char>(part[1])) == 'T';
}

Result<FerriteRecord> ferriteRecordFrom(const DesignFields& f, const EstimateRequest& request) {
    const FerritePartLookup part = findFerritePart(trimmed(f.part, kWhiteSpace));
    if (!part) return Refused::refused("part: " + part.refusal);
    const auto wire = parseWire(f.wire);
    if (!wire) return Refused::refused("wire: " + wire.refusal);
    if (const std::string refusal = ironPowderOnly(f); !refusal.empty()) return Refused::refused(refusal);
    const auto inductance = ferriteInductanceAsked(f, *part.part);
    if (!inductance) return Refused::refused(inductance.refusal);
    const Figure<FerriteDesign> design = designFerrite({*part.part, *wire, *inductance});
    if (!design) return Refused::refused("inductance: " + std::string(design.reason));
    // A frequency outside the material's published points has no figures.
    const Figure<FerriteMaterial> material = findFerriteMaterial(part.part->mix);
    if (request.frequencyHz && material && !withinPublishedPoints(*material.value, *request.frequencyHz))
        return Refused::refused("freq: " + shortestFloat(static_cast<float>(*request.frequencyHz / 1e6)) +
                                " MHz is outside the data of " + std::string(part.part->name) + "; " +
                                std::string(material.value->outsideData));
    return accepted(FerriteRecord{*design.value, ferriteEstimatesFor(*design.value, *turnsFrom(f.turns), request)});
}

FerriteEstimates ferriteEstimatesFor(const FerriteDesign& design, std::optional<double> turns,
                                     const EstimateRequest& request) {
    FerriteEstimates e;
    e.turns = turns;
    e.frequencyHz = request.frequencyHz;
    if (!request.frequencyHz) return e;
    const double hz = *request.frequencyHz;
    e.skinDepthMm = skinDepth(hz);
    e.atFrequency = ferriteAtFrequency(design, hz);
    e.drive = request.drive;
    if (e.drive) e.underDrive = ferriteUnderDrive(design, hz, *request.drive);
    return e;
}

}  // namespace kestravo::calc
