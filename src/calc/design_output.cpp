#include "calc/design_output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/csv.h"
#include "calc/estimate_output.h"
#include "calc/json_output.h"
#include "calc/plain_text.h"
#include "platform/raster/code_page_437.h"
#include "calc/shortest_float.h"
#include "model/calculations.h"
#include "model/mix_catalogue.h"

namespace kestravo::calc {

namespace {

enum class FieldKind { Number, Text };

// One figure of a design as every form names and reads it.
struct DesignField {
    std::string_view name;
    std::string_view unit;  // "" for none
    FieldKind kind;
    float (*number)(const Design&);      // for a Number
    std::string (*text)(const Design&);  // for a Text: blanks trimmed
    // The text form's own wording of a Text; nullptr: as written for scripts.
    std::string (*shown)(const Design&) = nullptr;
    bool forScriptsOnly = false;  // written in JSON and CSV, not in the text form
};

constexpr DesignField numberField(std::string_view name, std::string_view unit, float (*get)(const Design&)) {
    return {name, unit, FieldKind::Number, get, nullptr};
}

constexpr DesignField textField(std::string_view name, std::string_view unit, std::string (*get)(const Design&)) {
    return {name, unit, FieldKind::Text, nullptr, get};
}

bool inPowerList(const Design& d) { return isPowerList(static_cast<float>(d.inputs.mixPosition)); }

// Whether the RF list has a mix of the design's mix name (2 and 8 are in both).
bool nameInRfList(const Design& d) {
    for (int p = 1; p <= kLastRfPosition; ++p)
        if (p != kCustomMixPosition && kMixes[p - 1].name == d.mixName) return true;
    return false;
}

// The fields in the order every form writes them; the names are fixed, for scripts.
constexpr std::array kDesignFields = {
    DesignField{"part", "", FieldKind::Text, nullptr, [](const Design& d) { return partName(d); }, shownPartName},
    DesignField{"list", "", FieldKind::Text, nullptr,
                [](const Design& d) { return std::string(inPowerList(d) ? "power" : "rf"); }, nullptr, true},
    numberField("awg", "AWG", [](const Design& d) { return d.awg; }),
    numberField("inductance", "nH", [](const Design& d) { return d.inductance; }),
    numberField("turns360", "turns", [](const Design& d) { return d.turns360; }),
    numberField("turns200", "turns", [](const Design& d) { return d.turns200; }),
    numberField("alValue", "nH/turn²", [](const Design& d) { return d.alValue; }),
    numberField("alValue200", "nH/turn²", [](const Design& d) { return d.alValue200; }),
    numberField("coreAlValue", "nH/turn²", [](const Design& d) { return d.coreAlValue; }),
    numberField("coreTurns360", "turns", [](const Design& d) { return d.coreTurns360; }),
    numberField("turnArea", "cm²", [](const Design& d) { return d.turnArea; }),
    numberField("crossSection", "cm²", [](const Design& d) { return d.crossSection; }),
    numberField("pathLength", "cm", [](const Design& d) { return d.pathLength; }),
    numberField("coreVolume", "cm³", [](const Design& d) { return d.coreVolume; }),
    numberField("wireLength", "in", [](const Design& d) { return d.wireLength; }),
    numberField("wireDiameter", "in", [](const Design& d) { return d.wireDia; }),
    numberField("dcResistance", "Ω", [](const Design& d) { return d.dcResistance; }),
    numberField("wireWeight", "g", [](const Design& d) { return d.wireWeight; }),
    numberField("coreWeight", "g", [](const Design& d) { return d.coreWeight; }),
    numberField("permeability", "", [](const Design& d) { return d.permeability; }),
    numberField("tempCoeff", "ppm/°C", [](const Design& d) { return d.tempCoeff; }),
    textField("freqRange", "MHz", [](const Design& d) { return trimmedText(d.freqRange); }),
    textField("ironCompound", "", [](const Design& d) { return trimmedText(d.ironCompound); }),
    textField("colourCode", "",
              [](const Design& d) {
                  return trimmedText(d.colourName1) + "/" + trimmedText(d.colourName2);
              }),
    numberField("coreOD", "in", [](const Design& d) { return d.coreOD; }),
    numberField("coreID", "in", [](const Design& d) { return d.coreID; }),
    numberField("coreHeight", "in", [](const Design& d) { return d.coreHeight; }),
};

constexpr bool namesDistinct() {
    for (std::size_t i = 0; i < kDesignFields.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kDesignFields[i].name == kDesignFields[j].name) return false;
    return true;
}
// The JSON form keys each value by its name.
static_assert(namesDistinct(), "a design's field names must be distinct");

// A field's value as the CSV form writes it.
std::string valueText(const DesignField& field, const Design& design) {
    return field.kind == FieldKind::Number ? shortestFloat(field.number(design)) : field.text(design);
}

// A field's value as the text form shows it.
std::string shownValue(const DesignField& field, const Design& design) {
    return field.shown ? field.shown(design) : valueText(field, design);
}

// Where a field's lower-case name is the same as a given lower-case name.
bool sameNameWithoutCase(std::string_view name, std::string_view lowerName) {
    if (name.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != lowerName[i]) return false;
    return true;
}

std::string gaugeName(int p) { return shortestFloat(gauge(static_cast<float>(p))); }

std::string windingsText(const Design& design) {
    std::string out = "maxWindings (turns in one layer; * where the turns needed fit)\n";
    for (int p = 1; p <= kWirePositions; ++p) {
        const bool fits = design.windingsReachTurns[p - 1];
        std::string line = "  " + padded(gaugeName(p) + " AWG", 8);
        line += fits ? padded(shortestFloat(design.windingsShown[p - 1]), 6) + "*"
                     : shortestFloat(design.windingsShown[p - 1]);
        out += line + "\n";
    }
    return out;
}

// A design's JSON value with every key in place, numbers 0 and texts empty.
Json designSkeleton() {
    Json windings = Json::object();
    for (int p = 1; p <= kWirePositions; ++p) windings[gaugeName(p)] = 0.0;
    Json value = Json::object();
    for (const DesignField& field : kDesignFields)
        value[std::string(field.name)] = field.kind == FieldKind::Number ? Json(0.0) : Json("");
    value["maxWindings"] = windings;
    return value;
}

// The design's JSON value. The keys are the same for every design, so one
// value is kept and only its figures and texts are replaced: a batch or a
// search writes thousands of designs, and making and freeing their values
// each time would cost more than writing them.
const Json& designValue(const Design& design) {
    static thread_local Json value = designSkeleton();
    auto member = value.get_ref<Json::object_t&>().begin();
    for (const DesignField& field : kDesignFields) {
        Json& v = (member++)->second;
        if (field.kind == FieldKind::Number) v.get_ref<Json::number_float_t&>() = field.number(design);
        else v.get_ref<std::string&>() = field.text(design);
    }
    auto windings = member->second.get_ref<Json::object_t&>().begin();
    for (const float figure : design.windingsShown) (windings++)->second.get_ref<Json::number_float_t&>() = figure;
    return value;
}

}  // namespace

std::string shownPartName(const Design& d) {
    return partName(d) + (inPowerList(d) && nameInRfList(d) ? " (power)" : "");
}

std::string designText(const Design& design) {
    std::array<std::string, kDesignFields.size()> values;
    std::size_t nameWidth = 0, valueWidth = 0;
    for (std::size_t i = 0; i < kDesignFields.size(); ++i) {
        if (kDesignFields[i].forScriptsOnly) continue;
        values[i] = shownValue(kDesignFields[i], design);
        nameWidth = std::max(nameWidth, platform::characterCount(kDesignFields[i].name));
        // The units' column is as wide as for scripts: a part's "(power)"
        // stands in a line without a unit.
        valueWidth = std::max(valueWidth, platform::characterCount(valueText(kDesignFields[i], design)));
    }
    std::string out;
    for (std::size_t i = 0; i < kDesignFields.size(); ++i) {
        if (kDesignFields[i].forScriptsOnly) continue;
        const std::string_view unit = kDesignFields[i].unit;
        out += padded(kDesignFields[i].name, nameWidth + 2);
        out += unit.empty() ? values[i] : padded(values[i], valueWidth + 2);
        out += std::string(unit) + "\n";
    }
    return out + windingsText(design);
}

std::string designJson(const Design& design) {
    std::string out;
    out.reserve(1024);
    appendJson(out, designValue(design));
    return out;
}

std::string designText(const Design& design, const Estimates& estimates) {
    return designText(design) + estimatesText(estimates);
}

std::string designJson(const Design& design, const Estimates& estimates, const EstimateColumns& columns) {
    std::string out = designJson(design);
    if (!columns.any()) return out;
    // The design's kept value is not copied: the estimates are an object of
    // their own whose members follow the design's inside its braces.
    Json extra = Json::object();
    addEstimatesJson(extra, estimates, columns);
    std::string members;
    appendJson(members, extra);
    out.back() = ',';
    out.append(members, 1);
    return out;
}

std::string designCsvHeader(const EstimateColumns& columns) { return designCsvHeader() + estimatesCsvHeader(columns); }

std::string designCsvRow(const Design& design, const Estimates& estimates, const EstimateColumns& columns) {
    return designCsvRow(design) + estimatesCsvRow(estimates, columns);
}

bool isDesignFieldName(std::string_view lowerName) {
    if (isEstimateFieldName(lowerName)) return true;
    for (const DesignField& field : kDesignFields)
        if (sameNameWithoutCase(field.name, lowerName)) return true;
    if (!lowerName.starts_with("maxwindings")) return false;
    for (int p = 1; p <= kWirePositions; ++p)
        if (lowerName.substr(11) == gaugeName(p)) return true;
    return false;
}

std::string designCsvHeader() {
    std::string out;
    for (const DesignField& field : kDesignFields) {
        appendCsvField(out, field.name);
        out += ',';
    }
    for (int p = 1; p <= kWirePositions; ++p) out += (p > 1 ? "," : "") + ("maxWindings" + gaugeName(p));
    return out;
}

std::string designCsvRow(const Design& design) {
    std::string out;
    for (const DesignField& field : kDesignFields) {
        appendCsvField(out, valueText(field, design));
        out += ',';
    }
    for (int p = 1; p <= kWirePositions; ++p) {
        if (p > 1) out += ',';
        appendShortestFloat(out, design.windingsShown[p - 1]);
    }
    return out;
}

}  // namespace kestravo::calc
