// A design of either material with the estimates asked beside it, as every
// mode of kestravo-calc computes and writes it.
#pragma once

#include <variant>

#include "calc/calc_design.h"
#include "calc/result.h"
#include "calc/ferrite_record.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

// An iron-powder design: the designer's own model's result.
struct IronPowderRecord {
    Design design;
    Estimates estimates;
};

using Record = std::variant<IronPowderRecord, FerriteRecord>;

// The record of the typed fields, of the material the part names, with the
// estimates asked; a refusal starts with the field's name.
Result<Record> recordFrom(const DesignFields& fields, const EstimateRequest& request);

}  // namespace kestravo::calc
