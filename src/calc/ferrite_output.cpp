#include "calc/ferrite_output.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/csv.h"
#include "calc/design_output.h"
#include "calc/figure_lines.h"
#include "calc/json_output.h"
#include "calc/plain_text.h"
#include "calc/shortest_float.h"
#include "model/ferrite_materials.h"
#include "model/wire_gauges.h"

namespace kestravo::calc {

namespace {

constexpr double kHzPerMHz = 1e6;
constexpr double kSquareMmPerCm2 = 100, kMmPerCm = 10, kCubicMmPerCm3 = 1000;
constexpr double kMilliwattsPerWatt = 1000;

constexpr std::string_view kNoDesignerAl = "not given for ferrite, whose turns come from the core's AL alone";
constexpr std::string_view kComputedAl = "no maker's figure (the AL is computed)";
constexpr std::string_view kNoRise = "no temperature rise without the core's loss under drive";
constexpr std::string_view kCaveat =
    "(Fair-Rite's complex permeability at low flux density and copper skin effect; winding capacitance, "
    "proximity effect and leads not counted)";

// One field's value: a number, a text, texts, or none with its reason.
struct Value {
    std::optional<double> number;
    std::optional<std::string> text;
    std::optional<std::vector<std::string>> texts;
    std::string_view reason;  // when none of the three

    static Value of(double v) { return {v, {}, {}, {}}; }
    static Value of(std::string v) { return {{}, std::move(v), {}, {}}; }
    static Value of(std::vector<std::string> v) { return {{}, {}, std::move(v), {}}; }
    static Value none(std::string_view why) { return {{}, {}, {}, why}; }
    static Value of(const Figure<double>& f) { return f ? of(*f.value) : none(f.reason); }
};

struct Field {
    std::string_view name;
    std::string_view unit;
    Value value;
};

// Every figure is a single-precision figure, as the iron-powder record's.
std::string numberText(double value) { return shortestFloat(static_cast<float>(value)); }

std::string originName(AlOrigin origin) { return origin == AlOrigin::maker ? "maker" : "computed"; }
std::string originName(ConstantOrigin origin) { return origin == ConstantOrigin::sourced ? "maker" : "computed"; }

std::string materialText(const FerritePart& part) {
    const Figure<FerriteMaterial> material = findFerriteMaterial(part.mix);
    std::string text = "ferrite: Fair-Rite " + std::string(part.mix);
    if (material) text += ", " + std::string(compositionName(material.value->composition));
    return text;
}

std::vector<Field> designFields(const FerriteRecord& r) {
    const FerriteDesign& d = r.design;
    const FerritePart& p = d.inputs.part;
    const Figure<FerriteMaterial> material = findFerriteMaterial(p.mix);
    return {
        {"part", "", Value::of(std::string(p.name))},
        {"material", "", Value::of(std::string("ferrite"))},
        {"fairRitePart", "", Value::of(std::string(p.fairRitePart))},
        {"awg", "AWG", Value::of(d.awg)},
        {"inductance", "nH", Value::of(d.inductance)},
        {"turns360", "turns", Value::of(d.turns)},
        {"alValue", "nH/turn²", Value::none(kNoDesignerAl)},
        {"coreAlValue", "nH/turn²", Value::of(p.alNanohenry)},
        {"alOrigin", "", Value::of(originName(p.alOrigin))},
        {"alSource", "", p.alSource.empty() ? Value::none(kComputedAl) : Value::of(std::string(p.alSource))},
        {"alTolerance", "%", p.alTolerancePercent ? Value::of(*p.alTolerancePercent) : Value::none(kComputedAl)},
        {"coreTurns360", "turns", Value::of(d.turns)},
        {"crossSection", "cm²", Value::of(p.aeSquareMm.value / kSquareMmPerCm2)},
        {"pathLength", "cm", Value::of(p.leMm.value / kMmPerCm)},
        {"coreVolume", "cm³", Value::of(p.veCubicMm.value / kCubicMmPerCm3)},
        {"constantsOrigin", "", Value::of(originName(p.aeSquareMm.origin))},
        {"wireLength", "in", Value::of(d.wireLength)},
        {"wireDiameter", "in", Value::of(d.wireDia)},
        {"dcResistance", "Ω", Value::of(d.dcResistance)},
        {"wireWeight", "g", Value::of(d.wireWeight)},
        {"coreWeight", "g", Value::of(d.coreWeight)},
        {"permeability", "", material ? Value::of(material.value->initialPermeability) : Value::none("no material")},
        {"coreOD", "in", Value::of(static_cast<float>(p.odInches()))},
        {"coreID", "in", Value::of(static_cast<float>(p.idInches()))},
        {"coreHeight", "in", Value::of(static_cast<float>(p.heightInches()))},
    };
}

template <typename T, typename Get>
Value from(const Figure<T>& figure, Get get) {
    return figure ? Value::of(get(*figure.value)) : Value::none(figure.reason);
}

Value copperLoss(const Figure<FerriteUnderDrive>& drive) {
    return from(drive, [](const FerriteUnderDrive& u) {
        return u.ampsRms * u.ampsRms * u.atFrequency.acResistanceOhm * kMilliwattsPerWatt;
    });
}

Value nested(const Figure<FerriteAtFrequency>& at, Figure<double> FerriteAtFrequency::*member) {
    if (!at) return Value::none(at.reason);
    return Value::of((*at.value).*member);
}

// The estimates' fields a run writes, in the order every form writes them.
std::vector<Field> estimateFields(const FerriteRecord& r, const EstimateColumns& columns) {
    const FerriteEstimates& e = r.estimates;
    std::vector<Field> fields;
    if (columns.turns) fields.push_back({"coreInductance", "nH", Value::of(r.design.inductance)});
    if (!columns.frequency) return fields;
    const auto& at = e.atFrequency;
    fields.insert(fields.end(), {
        {"freq", "MHz", e.frequencyHz ? Value::of(*e.frequencyHz / kHzPerMHz) : Value::none({})},
        {"reactance", "Ω", nested(at, &FerriteAtFrequency::reactanceOhm)},
        {"skinDepth", "mm", Value::of(e.skinDepthMm)},
        {"acResistance", "Ω", from(at, [](const FerriteAtFrequency& a) { return a.acResistanceOhm; })},
        {"coreLossResistance", "Ω", from(at, [](const FerriteAtFrequency& a) { return a.coreLossResistanceOhm; })},
        {"permeabilityAtFreq", "", from(at, [](const FerriteAtFrequency& a) { return a.permeability.real; })},
        {"permeabilityLoss", "", from(at, [](const FerriteAtFrequency& a) { return a.permeability.imaginary; })},
        {"inductanceAtFreq", "nH", nested(at, &FerriteAtFrequency::inductanceNanohenry)},
        {"impedance", "Ω", from(at, [](const FerriteAtFrequency& a) { return a.impedanceOhm; })},
        {"q", "", nested(at, &FerriteAtFrequency::q)},
    });
    if (!columns.drive) return fields;
    const auto& u = e.underDrive;
    fields.insert(fields.end(), {
        {"fluxDensity", "G", from(u, [](const FerriteUnderDrive& d) { return d.peakFluxGauss; })},
        {"fluxDensityMT", "mT", from(u, [](const FerriteUnderDrive& d) { return d.peakFluxMilliTesla; })},
        {"saturationShare", "", from(u, [](const FerriteUnderDrive& d) { return d.saturationShare; })},
        {"coreLoss", "mW", u ? Value::of(u.value->coreLossMilliwatts) : Value::none(u.reason)},
        {"copperLoss", "mW", copperLoss(u)},
        {"temperatureRise", "°C", u ? Value::none(kNoRise) : Value::none(u.reason)},
        {"warnings", "", u ? Value::of(u.value->warnings) : Value::of(std::vector<std::string>{})},
    });
    return fields;
}

std::string gaugeName(int p) { return shortestFloat(gauge(static_cast<float>(p))); }

// ---- the text form ----

constexpr std::size_t kLongestColumnText = 40;

// The fields with a value as aligned lines, texts too long for the columns
// each on a line of its own, then those without, after their reason, one
// line a reason ("not given for ferrite, …: alValue").
std::string fieldsText(const std::vector<Field>& fields, std::string_view indent) {
    FigureLines lines;
    for (const Field& f : fields) {
        if (f.value.number) lines.add(std::string(f.name), numberText(*f.value.number), f.unit);
        else if (f.value.text && f.value.text->size() > kLongestColumnText) lines.addLong(f.name, *f.value.text);
        else if (f.value.text) lines.add(std::string(f.name), *f.value.text, f.unit);
        else if (!f.value.texts) lines.addMissing(f.value.reason, f.name);
    }
    return lines.text(indent);
}

std::string windingsText(const FerriteDesign& d) {
    std::string out = "maxWindings (turns in one layer; * where the turns needed fit)\n";
    for (int p = 1; p <= kWirePositions; ++p) {
        std::string line = "  " + padded(gaugeName(p) + " AWG", 8);
        const std::string shown = shortestFloat(d.windings.shown[p - 1]);
        line += d.windings.reachTurns[p - 1] ? padded(shown, 6) + "*" : shown;
        out += line + "\n";
    }
    return out;
}

std::string conditionsText(const FerriteEstimates& e) {
    std::string out = numberText(*e.frequencyHz / kHzPerMHz) + " MHz";
    if (e.drive)
        out += ", " + numberText(e.drive->value) + (e.drive->kind == Drive::Kind::voltsRms ? " V" : " A") + " RMS";
    return out;
}

std::string estimatesText(const FerriteRecord& r) {
    const FerriteEstimates& e = r.estimates;
    const EstimateColumns asked{e.turns.has_value(), e.frequencyHz.has_value(), e.drive.has_value()};
    std::vector<Field> fields = estimateFields(r, asked);
    std::string out;
    if (asked.turns) out += fieldsText({fields.front()}, "");
    if (!asked.frequency) return out;
    fields.erase(fields.begin(), fields.begin() + (asked.turns ? 2 : 1));  // coreInductance, freq
    std::vector<std::string> warnings;
    if (asked.drive) {
        warnings = *fields.back().value.texts;
        fields.pop_back();
    }
    out += "estimates at " + conditionsText(e) + " " + std::string(kCaveat) + "\n" + fieldsText(fields, "  ");
    for (const std::string& warning : warnings) out += "warning: " + warning + "\n";
    return out;
}

// ---- JSON and CSV ----

Json jsonOf(const Value& v) {
    if (v.number) return Json(static_cast<double>(static_cast<float>(*v.number)));
    if (v.text) return Json(*v.text);
    if (v.texts) return Json(*v.texts);
    return Json();
}

std::string csvOf(const Value& v) {
    std::string out;
    if (v.number) out = numberText(*v.number);
    else if (v.text) appendCsvField(out, *v.text);
    else if (v.texts) {
        std::string joined;
        for (const std::string& t : *v.texts) joined += (joined.empty() ? "" : "; ") + t;
        appendCsvField(out, joined);
    }
    return out;
}

// The ferrite record's own columns after the iron-powder ones, by group.
constexpr std::string_view kOwnColumns[] = {"material", "fairRitePart", "alOrigin", "alSource", "alTolerance",
                                            "constantsOrigin", "notes"};
constexpr std::string_view kOwnFrequencyColumns[] = {"permeabilityLoss", "impedance"};
constexpr std::string_view kOwnDriveColumns[] = {"saturationShare"};

std::vector<std::string_view> ownColumns(const EstimateColumns& columns) {
    std::vector<std::string_view> names(std::begin(kOwnColumns), std::end(kOwnColumns));
    if (columns.frequency) names.insert(names.end(), std::begin(kOwnFrequencyColumns), std::end(kOwnFrequencyColumns));
    if (columns.drive) names.insert(names.end(), std::begin(kOwnDriveColumns), std::end(kOwnDriveColumns));
    return names;
}

std::vector<std::string> ironPowderColumns(const EstimateColumns& columns) {
    std::vector<std::string> names;
    const std::string header = designCsvHeader(columns);
    std::size_t start = 0;
    for (std::size_t comma = header.find(','); ; comma = header.find(',', start)) {
        names.push_back(header.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

}  // namespace

std::string ferriteText(const FerriteRecord& r) {
    std::vector<Field> fields = designFields(r);
    fields[1].value = Value::of(materialText(r.design.inputs.part));
    std::string out = fieldsText(fields, "");
    for (const std::string& note : partNotes(r.design.inputs.part)) out += "note: " + note + "\n";
    return out + windingsText(r.design) + estimatesText(r);
}

std::string ferriteJson(const FerriteRecord& r, const EstimateColumns& columns) {
    Json value = Json::object();
    for (const Field& f : designFields(r)) value[std::string(f.name)] = jsonOf(f.value);
    Json windings = Json::object();
    for (int p = 1; p <= kWirePositions; ++p) windings[gaugeName(p)] = r.design.windings.shown[p - 1];
    value["maxWindings"] = windings;
    value["notes"] = Json(partNotes(r.design.inputs.part));
    for (const Field& f : estimateFields(r, columns)) value[std::string(f.name)] = jsonOf(f.value);
    std::string out;
    appendJson(out, value);
    return out;
}

std::string ferriteCsvHeader(const EstimateColumns& columns) {
    std::string out = designCsvHeader(columns);
    for (std::string_view name : ownColumns(columns)) out += "," + std::string(name);
    return out;
}

std::string ferriteCsvRow(const FerriteRecord& r, const EstimateColumns& columns) {
    std::vector<Field> fields = designFields(r);
    const std::vector<Field> estimates = estimateFields(r, columns);
    fields.insert(fields.end(), estimates.begin(), estimates.end());
    fields.push_back({"notes", "", Value::of(partNotes(r.design.inputs.part))});
    auto cell = [&](std::string_view name) {
        if (name.starts_with("maxWindings")) {
            for (int p = 1; p <= kWirePositions; ++p)
                if (name.substr(11) == gaugeName(p)) return numberText(r.design.windings.shown[p - 1]);
        }
        for (const Field& f : fields)
            if (f.name == name) return csvOf(f.value);
        return std::string();
    };
    std::string out;
    bool first = true;
    for (const std::string& name : ironPowderColumns(columns)) {
        out += (first ? "" : ",") + cell(name);
        first = false;
    }
    for (std::string_view name : ownColumns(columns)) out += "," + cell(name);
    return out;
}

std::string ironPowderRowInFerriteLayout(const IronPowderRecord& record, const EstimateColumns& columns) {
    std::string out = designCsvRow(record.design, record.estimates, columns);
    for (std::string_view name : ownColumns(columns)) out += name == "material" ? ",iron powder" : ",";
    return out;
}

bool isFerriteFieldName(std::string_view lowerName) {
    auto same = [&](std::string_view name) {
        return name.size() == lowerName.size() &&
               std::equal(name.begin(), name.end(), lowerName.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    return std::any_of(std::begin(kOwnColumns), std::end(kOwnColumns), same) ||
           std::any_of(std::begin(kOwnFrequencyColumns), std::end(kOwnFrequencyColumns), same) ||
           std::any_of(std::begin(kOwnDriveColumns), std::end(kOwnDriveColumns), same);
}

}  // namespace kestravo::calc
