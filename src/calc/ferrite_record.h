// One design on a Fair-Rite ferrite toroid as the command line computes it:
// the part as on its label (FT37-43), the gauge and the inductance or the
// turns, with the estimates asked at a frequency and under a drive
// (model/ferrite_design.h, model/ferrite_frequency.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_design.h"
#include "calc/result.h"
#include "calc/working_estimates.h"
#include "model/ferrite_design.h"
#include "model/ferrite_frequency.h"
#include "model/figure.h"

namespace kestravo::calc {

struct FerriteEstimates {
    std::optional<double> turns;  // as asked: the design is wound with them
    std::optional<double> frequencyHz;
    Figure<double> skinDepthMm;
    Figure<FerriteAtFrequency> atFrequency;
    std::optional<Drive> drive;  // as asked
    Figure<FerriteUnderDrive> underDrive;
};

struct FerriteRecord {
    FerriteDesign design;
    FerriteEstimates estimates;
};

// Whether a typed part names a ferrite toroid: it starts with FT, in any case.
bool isFerritePartName(std::string_view text);

// The record of the typed fields and the estimates asked; a refusal starts
// with the field's name ("part: no ferrite toroid FT-99 in the data").
// The custom core's fields and the power list are for iron powder only.
Result<FerriteRecord> ferriteRecordFrom(const DesignFields& fields, const EstimateRequest& request);

// The estimates of a ferrite design for what was asked.
FerriteEstimates ferriteEstimatesFor(const FerriteDesign& design, std::optional<double> turns,
                                     const EstimateRequest& request);

}  // namespace kestravo::calc
