// A ferrite design written for people and for scripts, as iron-powder
// designs are (calc/design_output.h): aligned "name  value  unit" lines with
// the wire list's windings and the estimates' block, one JSON object, or one
// CSV row.
//
// Its fields share the iron-powder record's names where they mean the same
// (part, awg, inductance, turns360, coreAlValue, wireLength, …); alValue, the
// designer's AL that counts the wire's area as core, is null: a ferrite
// design is wound by the core's own AL. Its own fields: material
// ("ferrite"), fairRitePart, alOrigin ("maker" or "computed"), alTolerance
// (%, the maker's), constantsOrigin (Ae, le, Ve "maker" or "computed"),
// notes (the data's doubts), and at a frequency permeabilityLoss (µ″) and
// impedance (|Z|, Ω), under a drive saturationShare (of Bsat at 25 °C).
// crossSection, pathLength and coreVolume are the ring's effective
// constants (cm², cm, cm³).
//
// A CSV run that may hold ferrite parts has one layout for both materials
// (ferriteCsvHeader): the iron-powder columns, then the ferrite ones; each
// material leaves the other's columns empty.
#pragma once

#include <string>
#include <string_view>

#include "calc/design_record.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

std::string ferriteText(const FerriteRecord& record);
std::string ferriteJson(const FerriteRecord& record, const EstimateColumns& columns);  // one line, no line end

// The one layout of both materials, no line end.
std::string ferriteCsvHeader(const EstimateColumns& columns);
std::string ferriteCsvRow(const FerriteRecord& record, const EstimateColumns& columns);
// An iron-powder design in that layout.
std::string ironPowderRowInFerriteLayout(const IronPowderRecord& record, const EstimateColumns& columns);

// Whether a name, in lower case, is one of the ferrite record's own fields.
bool isFerriteFieldName(std::string_view lowerName);

}  // namespace kestravo::calc
