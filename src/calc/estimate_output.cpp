#include "calc/estimate_output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/csv.h"
#include "calc/figure_lines.h"
#include "calc/plain_text.h"
#include "calc/shortest_float.h"
#include "platform/raster/code_page_437.h"

namespace kestravo::calc {

namespace {

enum class EstimateGroup { Turns, Frequency, Drive };

// One estimate as every form names it; a figure without value and without
// reason was not asked.
struct EstimateField {
    std::string_view name;
    std::string_view unit;
    EstimateGroup group;
    Figure<double> (*figure)(const Estimates&);
    bool forScriptsOnly = false;  // the text form tells it in the block's heading
};

constexpr double kHzPerMHz = 1e6;

Figure<double> present(const std::optional<double>& value) {
    return value ? Figure<double>::of(*value) : Figure<double>::none({});
}

template <double FrequencyEstimate::*member>
Figure<double> atFrequency(const Estimates& e) {
    if (!e.atFrequency) return Figure<double>::none(e.atFrequency.reason);
    return Figure<double>::of((*e.atFrequency.value).*member);
}

template <double DriveEstimate::*member>
Figure<double> underDrive(const Estimates& e) {
    if (!e.underDrive) return Figure<double>::none(e.underDrive.reason);
    return Figure<double>::of((*e.underDrive.value).*member);
}

Figure<double> frequencyMHz(const Estimates& e) {
    return e.frequencyHz ? Figure<double>::of(*e.frequencyHz / kHzPerMHz) : Figure<double>::none({});
}

// The order every form writes them; the names are fixed, for scripts.
constexpr std::array kEstimateFields = {
    EstimateField{"coreInductance", "nH", EstimateGroup::Turns,
                  [](const Estimates& e) { return present(e.coreInductanceNanohenry); }},
    EstimateField{"freq", "MHz", EstimateGroup::Frequency, frequencyMHz, true},
    EstimateField{"reactance", "Ω", EstimateGroup::Frequency, [](const Estimates& e) { return e.reactanceOhm; }},
    EstimateField{"skinDepth", "mm", EstimateGroup::Frequency, [](const Estimates& e) { return e.skinDepthMm; }},
    EstimateField{"acResistance", "Ω", EstimateGroup::Frequency,
                  [](const Estimates& e) { return e.acResistanceOhm; }},
    EstimateField{"coreLossResistance", "Ω", EstimateGroup::Frequency,
                  atFrequency<&FrequencyEstimate::coreLossResistanceOhm>},
    EstimateField{"permeabilityAtFreq", "", EstimateGroup::Frequency, atFrequency<&FrequencyEstimate::permeability>},
    EstimateField{"inductanceAtFreq", "nH", EstimateGroup::Frequency,
                  atFrequency<&FrequencyEstimate::inductanceNanohenry>},
    EstimateField{"q", "", EstimateGroup::Frequency, atFrequency<&FrequencyEstimate::q>},
    EstimateField{"fluxDensity", "G", EstimateGroup::Drive, underDrive<&DriveEstimate::peakFluxGauss>},
    EstimateField{"fluxDensityMT", "mT", EstimateGroup::Drive, underDrive<&DriveEstimate::peakFluxMilliTesla>},
    EstimateField{"coreLoss", "mW", EstimateGroup::Drive, underDrive<&DriveEstimate::coreLossMilliwatts>},
    EstimateField{"copperLoss", "mW", EstimateGroup::Drive, underDrive<&DriveEstimate::copperLossMilliwatts>},
    EstimateField{"temperatureRise", "°C", EstimateGroup::Drive, underDrive<&DriveEstimate::temperatureRiseCelsius>},
};
constexpr std::string_view kWarningsField = "warnings";

constexpr std::string_view kEstimatesCaveat =
    "(copper skin effect and the maker's core-loss fit; winding capacitance, proximity effect and leads not "
    "counted)";

bool written(const EstimateField& field, const EstimateColumns& columns) {
    switch (field.group) {
        case EstimateGroup::Turns: return columns.turns;
        case EstimateGroup::Frequency: return columns.frequency;
        case EstimateGroup::Drive: return columns.drive;
    }
    return false;
}

// Estimates are single-precision figures in every form, as the design's are.
std::string numberText(double value) { return shortestFloat(static_cast<float>(value)); }

std::string joinedWarnings(const DriveEstimate& drive) {
    std::string out;
    for (const std::string& warning : drive.warnings) out += (out.empty() ? "" : "; ") + warning;
    return out;
}

// "7 MHz", "14 MHz, 1 A RMS".
std::string blockConditions(const Estimates& e) {
    std::string out = numberText(*e.frequencyHz / kHzPerMHz) + " MHz";
    if (e.drive)
        out += ", " + numberText(e.drive->value) + (e.drive->kind == Drive::Kind::voltsRms ? " V" : " A") + " RMS";
    return out;
}

// The figures of a group that have a value, and the names of those that
// have not, after their reason: "no published loss data for mix 42: q".
std::string groupText(const Estimates& e, std::initializer_list<EstimateGroup> groups, std::string_view indent) {
    FigureLines lines;
    for (const EstimateField& field : kEstimateFields) {
        if (std::find(groups.begin(), groups.end(), field.group) == groups.end() || field.forScriptsOnly) continue;
        const Figure<double> figure = field.figure(e);
        if (figure) lines.add(std::string(field.name), numberText(*figure.value), field.unit);
        else lines.addMissing(figure.reason, field.name);
    }
    return lines.text(indent);
}

}  // namespace

std::string estimatesText(const Estimates& e) {
    std::string out = groupText(e, {EstimateGroup::Turns}, "");
    if (!e.frequencyHz) return out;
    out += "estimates at " + blockConditions(e) + " " + std::string(kEstimatesCaveat) + "\n";
    if (!e.drive) return out + groupText(e, {EstimateGroup::Frequency}, "  ");
    out += groupText(e, {EstimateGroup::Frequency, EstimateGroup::Drive}, "  ");
    if (e.underDrive)
        for (const std::string& warning : e.underDrive.value->warnings) out += "warning: " + warning + "\n";
    return out;
}

void addEstimatesJson(Json& value, const Estimates& e, const EstimateColumns& columns) {
    for (const EstimateField& field : kEstimateFields) {
        if (!written(field, columns)) continue;
        const Figure<double> figure = field.figure(e);
        value[std::string(field.name)] = figure ? Json(static_cast<double>(static_cast<float>(*figure.value))) : Json();
    }
    if (!columns.drive) return;
    Json& warnings = value[std::string(kWarningsField)] = Json();
    if (e.underDrive) warnings = Json(e.underDrive.value->warnings);
}

std::string estimatesCsvHeader(const EstimateColumns& columns) {
    std::string out;
    for (const EstimateField& field : kEstimateFields)
        if (written(field, columns)) out += "," + std::string(field.name);
    if (columns.drive) out += "," + std::string(kWarningsField);
    return out;
}

std::string estimatesCsvRow(const Estimates& e, const EstimateColumns& columns) {
    std::string out;
    for (const EstimateField& field : kEstimateFields) {
        if (!written(field, columns)) continue;
        const Figure<double> figure = field.figure(e);
        out += ',';
        if (figure) out += numberText(*figure.value);
    }
    if (!columns.drive) return out;
    out += ',';
    if (e.underDrive) appendCsvField(out, joinedWarnings(*e.underDrive.value));
    return out;
}

bool isEstimateFieldName(std::string_view lowerName) {
    auto sameWithoutCase = [&](std::string_view name) {
        return name.size() == lowerName.size() &&
               std::equal(name.begin(), name.end(), lowerName.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (sameWithoutCase(kWarningsField)) return true;
    return std::any_of(kEstimateFields.begin(), kEstimateFields.end(),
                       [&](const EstimateField& f) { return sameWithoutCase(f.name); });
}

}  // namespace kestravo::calc
