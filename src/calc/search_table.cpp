#include "calc/search_table.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "calc/design_output.h"
#include "calc/plain_text.h"

namespace kestravo::calc {

namespace {

// Wide enough for "T520-40 (power)" and the catalogue's largest figures.
struct Column {
    const char* heading;
    std::size_t width;
};
constexpr Column kPart{"part", 17}, kAwg{"awg", 5}, kTurns{"turns", 8}, kCoreTurns{"coreTurns", 11},
    kOD{"od in", 8}, kResistance{"dc Ω", 10}, kQ{"q", 8}, kReactance{"reactance Ω", 13}, kRise{"rise °C", 9},
    kImpedance{"impedance Ω", 13}, kAt{"at MHz", 8};

std::string fixed(double value, int decimals) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string fixedOrDash(const std::optional<double>& value, int decimals) {
    return value ? fixed(*value, decimals) : "-";
}

// The cells of one line, with the column each goes in.
struct Cell {
    const Column& column;
    std::string text;
};

std::string joined(const std::vector<Cell>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? padded(cells[i].text, cells[i].column.width) : cells[i].text;
    return line + "\n";
}

std::vector<const Column*> columnsOf(const SearchTableColumns& columns) {
    std::vector<const Column*> all = {&kPart, &kAwg, &kTurns, &kCoreTurns, &kOD, &kResistance};
    if (columns.frequency) all.insert(all.end(), {&kQ, &kReactance});
    if (columns.drive) all.push_back(&kRise);
    return all;
}

std::optional<double> qOf(const Estimates& e) {
    return e.atFrequency ? std::optional(e.atFrequency.value->q) : std::nullopt;
}

std::optional<double> riseOf(const Estimates& e) {
    return e.underDrive ? std::optional(e.underDrive.value->temperatureRiseCelsius) : std::nullopt;
}

std::optional<double> figureOf(const Figure<double>& f) { return f ? f.value : std::nullopt; }

}  // namespace

std::string searchTableHeading(const SearchTableColumns& columns) {
    std::vector<Cell> cells;
    for (const Column* column : columnsOf(columns)) cells.push_back({*column, column->heading});
    return joined(cells);
}

std::string searchTableRow(const IronPowderRecord& found, const SearchTableColumns& columns) {
    const Design& d = found.design;
    const Estimates& e = found.estimates;
    std::vector<Cell> cells = {
        {kPart, shownPartName(d)},
        {kAwg, fixed(d.awg, 0)},
        {kTurns, fixed(d.turns360, 2)},
        {kCoreTurns, fixed(d.coreTurns360, 2)},
        {kOD, fixed(d.coreOD, 3)},
        {kResistance, fixed(d.dcResistance, 4)},
    };
    if (columns.frequency) {
        cells.push_back({kQ, fixedOrDash(qOf(e), 1)});
        cells.push_back({kReactance, fixedOrDash(e.reactanceOhm.value, 2)});
    }
    if (columns.drive) cells.push_back({kRise, fixedOrDash(riseOf(e), 1)});
    return joined(cells);
}

std::string searchTableRow(const FerriteRecord& found, const SearchTableColumns& columns) {
    const FerriteDesign& d = found.design;
    const FerriteEstimates& e = found.estimates;
    std::vector<Cell> cells = {
        {kPart, std::string(d.inputs.part.name)},
        {kAwg, fixed(d.awg, 0)},
        {kTurns, fixed(d.turns, 2)},
        {kCoreTurns, fixed(d.turns, 2)},
        {kOD, fixed(d.coreOD, 3)},
        {kResistance, fixed(d.dcResistance, 4)},
    };
    if (columns.frequency) {
        const auto& at = e.atFrequency;
        cells.push_back({kQ, fixedOrDash(at ? figureOf(at.value->q) : std::nullopt, 1)});
        cells.push_back({kReactance, fixedOrDash(at ? figureOf(at.value->reactanceOhm) : std::nullopt, 2)});
    }
    if (columns.drive) cells.push_back({kRise, "-"});  // not estimated for ferrite
    return joined(cells);
}

std::string chokeTableHeading() {
    std::vector<Cell> cells;
    for (const Column* column : {&kPart, &kAwg, &kTurns, &kOD, &kResistance, &kImpedance, &kAt})
        cells.push_back({*column, column->heading});
    return joined(cells);
}

std::string chokeTableRow(const FerriteRecord& choke) {
    const FerriteDesign& d = choke.design;
    const auto& at = choke.estimates.atFrequency;
    return joined({
        {kPart, std::string(d.inputs.part.name)},
        {kAwg, fixed(d.awg, 0)},
        {kTurns, fixed(d.turns, 0)},
        {kOD, fixed(d.coreOD, 3)},
        {kResistance, fixed(d.dcResistance, 4)},
        {kImpedance, fixedOrDash(at ? std::optional(at.value->impedanceOhm) : std::nullopt, 1)},
        {kAt, fixed(*choke.estimates.frequencyHz / 1e6, 3)},
    });
}

}  // namespace kestravo::calc
