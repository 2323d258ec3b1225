#include "calc/catalogue_listing.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/csv.h"
#include "calc/json_output.h"
#include "calc/plain_text.h"
#include "platform/raster/code_page_437.h"
#include "calc/shortest_float.h"
#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "model/ferrite_catalogue.h"
#include "model/ferrite_materials.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"

namespace kestravo::calc {

namespace {

struct Cell {
    std::string text;  // the text, or the number's shortest decimal
    bool isText = false;
    float number = 0;
};

struct Table {
    std::vector<std::string> names;
    std::vector<std::string> units;  // shown in the text form's header
    std::vector<std::vector<Cell>> rows;
};

Cell number(float value) { return {shortestFloat(value), false, value}; }
Cell text(std::string_view value) { return {trimmedText(value), true}; }

constexpr std::string_view kIronPowder = "iron powder", kFerrite = "ferrite";

// A ferrite toroid's dimensions belong to its part (FT50-43 is 12.7 mm
// across, FT50-61 13.0 mm), so each part is a row.
Table sizes() {
    Table t{{"size", "coreOD", "coreID", "coreHeight", "material"}, {"", "in", "in", "in", ""}, {}};
    for (const CoreRow& row : kStandardCores)
        t.rows.push_back(
            {text(row.designation), number(row.od), number(row.id), number(row.height), text(kIronPowder)});
    for (const FerritePart& part : ferriteParts())
        t.rows.push_back({text(part.name), number(static_cast<float>(part.odInches())),
                          number(static_cast<float>(part.idInches())), number(static_cast<float>(part.heightInches())),
                          text(kFerrite)});
    return t;
}

// The ferrite parts with their AL values and where each came from.
Table parts() {
    Table t{{"part", "fairRitePart", "coreAlValue", "alOrigin", "alTolerance", "coreOD", "coreID", "coreHeight"},
            {"", "", "nH/turn²", "", "%", "in", "in", "in"},
            {}};
    for (const FerritePart& part : ferriteParts())
        t.rows.push_back({text(part.name), text(part.fairRitePart), number(static_cast<float>(part.alNanohenry)),
                          text(part.alOrigin == AlOrigin::maker ? "maker" : "computed"),
                          part.alTolerancePercent ? number(static_cast<float>(*part.alTolerancePercent)) : text(""),
                          number(static_cast<float>(part.odInches())), number(static_cast<float>(part.idInches())),
                          number(static_cast<float>(part.heightInches()))});
    return t;
}

// "0.01 to 3000": the material's first and last published frequency, MHz.
std::string publishedRange(const FerriteMaterial& material) {
    if (material.points.empty()) return "";
    return shortestFloat(static_cast<float>(material.points.front().frequencyHz / 1e6)) + " to " +
           shortestFloat(static_cast<float>(material.points.back().frequencyHz / 1e6));
}

std::string colourCode(const MixRow& row) {
    return trimmedText(colourName(namingColour1(row.colour1))) + "/" +
           trimmedText(colourName(namingColour2(row.colour2)));
}

Table mixes() {
    Table t{{"mix", "list", "permeability", "freqRange", "ironCompound", "colourCode", "density", "material"},
            {"", "", "", "MHz", "", "", "g/cm³", ""},
            {}};
    for (int p = 1; p <= kMixPositions; ++p) {
        if (p == kCustomMixPosition) continue;
        const MixRow& row = kMixes[p - 1];
        t.rows.push_back({text(row.name), text(isPowerList(static_cast<float>(p)) ? "power" : "rf"),
                          number(row.permeability), text(row.freqRange), text(row.ironCompound), text(colourCode(row)),
                          number(row.density), text(kIronPowder)});
    }
    // A ferrite's range is that of its published complex permeability; its
    // compound, MnZn or NiZn. Every material of the data is listed, also
    // those the data has no toroid of (31, 52, 67).
    for (const FerriteMaterial& m : ferriteMaterials())
        t.rows.push_back({text(m.name), text(""), number(static_cast<float>(m.initialPermeability)),
                          text(publishedRange(m)), text(compositionName(m.composition)), text(""),
                          number(static_cast<float>(densityGramsPerCm3(m))), text(kFerrite)});
    return t;
}

Table wires() {
    Table t{{"awg", "wireDiameter", "ohmsPerKft"}, {"", "in", "Ω/1000 ft"}, {}};
    for (int p = 1; p <= kWirePositions; ++p) {
        const WireRow& row = kWireGauges[p - 1];
        t.rows.push_back({number(gauge(static_cast<float>(p))), number(row.diameter), number(row.ohmsPerKft)});
    }
    return t;
}

std::string textForm(const Table& t) {
    std::vector<std::size_t> widths(t.names.size());
    std::vector<std::string> heads(t.names.size());
    for (std::size_t c = 0; c < t.names.size(); ++c) {
        heads[c] = t.names[c] + (t.units[c].empty() ? "" : " (" + t.units[c] + ")");
        widths[c] = platform::characterCount(heads[c]);
        for (const auto& row : t.rows) widths[c] = std::max(widths[c], platform::characterCount(row[c].text));
    }
    auto line = [&](auto cellText) {
        std::string out;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const std::string s = cellText(c);
            out += c + 1 < widths.size() ? padded(s, widths[c] + 2) : s;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out + "\n";
    };
    std::string out = line([&](std::size_t c) { return heads[c]; });
    for (const auto& row : t.rows) out += line([&](std::size_t c) { return row[c].text; });
    return out;
}

Json rowJson(const Table& t, const std::vector<Cell>& row) {
    Json value = Json::object();
    for (std::size_t c = 0; c < t.names.size(); ++c)
        value[t.names[c]] = row[c].isText ? Json(row[c].text) : Json(static_cast<double>(row[c].number));
    return value;
}

// JSON Lines: one object a row.
std::string jsonForm(const Table& t) {
    std::string out;
    for (const auto& row : t.rows) {
        appendJson(out, rowJson(t, row));
        out += '\n';
    }
    return out;
}

std::string csvForm(const Table& t) {
    std::string out = csvRow(t.names) + "\n";
    for (const auto& row : t.rows) {
        std::vector<std::string> texts;
        for (const Cell& cell : row) texts.push_back(cell.text);
        out += csvRow(texts) + "\n";
    }
    return out;
}

}  // namespace

bool isCatalogue(std::string_view which) {
    return which == "sizes" || which == "mixes" || which == "wires" || which == "parts";
}

std::optional<std::string> catalogueListing(std::string_view which, Form form) {
    Table table;
    if (which == "sizes") table = sizes();
    else if (which == "mixes") table = mixes();
    else if (which == "wires") table = wires();
    else if (which == "parts") table = parts();
    else return std::nullopt;
    switch (form) {
        case Form::Json: return jsonForm(table);
        case Form::Csv: return csvForm(table);
        default: return textForm(table);
    }
}

}  // namespace kestravo::calc
