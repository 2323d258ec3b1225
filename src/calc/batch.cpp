#include "calc/batch.h"

#include <cctype>

#include "calc/csv.h"
#include "calc/ferrite_output.h"
#include "calc/design_output.h"
#include "calc/part_parser.h"
#include "calc/plain_text.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"

namespace kestravo::calc {

namespace {

struct ColumnName {
    std::string_view name;  // lower case
    BatchColumn column;
};

// Every name a column is known by; the figures' names as design_output writes them.
constexpr ColumnName kColumnNames[] = {
    {"part", kPartColumn},           {"wire", kWireColumn},       {"awg", kWireColumn},
    {"inductance", kInductanceColumn}, {"od", kODColumn},         {"id", kIDColumn},
    {"height", kHeightColumn},       {"mu", kMuColumn},           {"power", kPowerColumn},
    {"list", kListColumn},           {"coreod", kCoreODColumn},   {"coreid", kCoreIDColumn},
    {"coreheight", kCoreHeightColumn}, {"permeability", kPermeabilityColumn},
    {"turns", kTurnsColumn},         {"freq", kFreqColumn},       {"vrms", kVrmsColumn},
    {"irms", kIrmsColumn},
};
struct RequiredColumn {
    BatchColumn column;
    std::string_view name;
};
constexpr RequiredColumn kRequiredColumns[] = {
    {kPartColumn, "part"}, {kWireColumn, "wire"}, {kInductanceColumn, "inductance"}};
// The columns of a design first, as the message always began (scripts may
// match it), then those of the estimates.
constexpr std::string_view kColumnChoices =
    "part, wire (or awg), inductance, od, id, height, mu, power, list, turns, freq, vrms, irms";
constexpr std::string_view kListChoices = "must be rf or power";

// A field as it is meant: white space around it is no part of it.
std::string fieldText(std::string_view text) { return trimmedText(text, kWhiteSpace); }

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The column a header name stands for; -1 for a figure the batch passes
// over, -2 for a name it does not know.
int columnNamed(const std::string& lowerName) {
    for (const ColumnName& c : kColumnNames)
        if (c.name == lowerName) return c.column;
    return isDesignFieldName(lowerName) || isFerriteFieldName(lowerName) ? -1 : -2;
}

// The field of a line in a column, "" where the line has none.
struct LineFields {
    const BatchHeader& header;
    std::vector<std::string> fields;

    std::string operator()(BatchColumn c) const {
        const int i = header.field[c];
        return i >= 0 && static_cast<std::size_t>(i) < fields.size() ? fieldText(fields[i]) : std::string();
    }
};

// Whether the line asks for the power list: power 1 or list power, which
// must not disagree.
Result<bool> powerListOf(const LineFields& field) {
    const std::string power = field(kPowerColumn), list = lowerCase(field(kListColumn));
    if (!power.empty() && power != "0" && power != "1")
        return Result<bool>::refused("power: " + quotedInput(power) + " must be 1 (power list) or 0");
    if (!list.empty() && list != "rf" && list != "power")
        return Result<bool>::refused("list: " + quotedInput(field(kListColumn)) + " " + std::string(kListChoices));
    if (!power.empty() && !list.empty() && (power == "1") != (list == "power"))
        return Result<bool>::refused("list: " + list + " and power " + power + " disagree");
    return accepted(power == "1" || list == "power");
}

// A custom core or mix written by calc names its dimensions and µ among
// the figures; they stand in for od, id, height and mu not given.
void takeWrittenFigures(DesignFields& f, const LineFields& field) {
    const BatchHeader& header = field.header;
    if (header.field[kCoreODColumn] < 0 && header.field[kPermeabilityColumn] < 0) return;
    const auto part = parsePart(f.part, f.powerList);
    if (!part) return;
    if (part->sizePosition == kCustomCorePosition && f.od.empty() && f.id.empty() && f.height.empty()) {
        f.od = field(kCoreODColumn);
        f.id = field(kCoreIDColumn);
        f.height = field(kCoreHeightColumn);
    }
    if (part->mixPosition == kCustomMixPosition && f.mu.empty()) f.mu = field(kPermeabilityColumn);
}

// A required column is there; turns stand in for the inductance.
bool hasRequired(const BatchHeader& header, BatchColumn column) {
    return header.field[column] >= 0 || (column == kInductanceColumn && header.field[kTurnsColumn] >= 0);
}

// A line gives its inductance or its turns, one of the two.
std::string missingInductance(const LineFields& field) {
    if (!field(kInductanceColumn).empty() || !field(kTurnsColumn).empty()) return "";
    return field.header.field[kTurnsColumn] >= 0 ? "inductance or turns: empty, one of the two is needed"
                                                  : "inductance: empty";
}

// The line's estimates asked, or the refusal.
Result<EstimateRequest> estimateRequestOf(const LineFields& field, const std::string& maxRise) {
    return estimateRequestFrom({field(kFreqColumn), field(kVrmsColumn), field(kIrmsColumn), maxRise});
}

}  // namespace

EstimateColumns BatchHeader::estimates() const {
    return {field[kTurnsColumn] >= 0, field[kFreqColumn] >= 0, field[kVrmsColumn] >= 0 || field[kIrmsColumn] >= 0};
}

Result<BatchHeader> readBatchHeader(std::string_view line) {
    BatchHeader header;
    header.field.fill(-1);
    header.separator = csvSeparator(line);
    const auto names = csvFields(line, header.separator);
    header.columns = names.size();
    std::array<std::string, kBatchColumns> named;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = fieldText(names[i]), lower = lowerCase(name);
        const int column = columnNamed(lower);
        if (column == -2)
            return Result<BatchHeader>::refused("unknown column " + quotedInput(name) + "; columns: " +
                                                std::string(kColumnChoices));
        if (column < 0) continue;
        if (header.field[column] >= 0)
            return Result<BatchHeader>::refused(
                named[column] == lower ? "column " + lower + " is named twice"
                                       : "columns " + named[column] + " and " + lower + " are the same column");
        header.field[column] = static_cast<int>(i);
        named[column] = lower;
    }
    for (const RequiredColumn& c : kRequiredColumns)
        if (!hasRequired(header, c.column))
            return Result<BatchHeader>::refused("the header has no column " + std::string(c.name) +
                                                "; it needs part, wire, inductance");
    return accepted(header);
}

BatchLine readBatchLine(const BatchHeader& header, std::string_view text, int number, const std::string& maxRise) {
    BatchLine line;
    line.number = number;
    const LineFields field{header, csvFields(text, header.separator)};
    if (field.fields.size() > header.columns) {
        line.refusal = "more fields than the header's " + std::to_string(header.columns) + " columns";
        return line;
    }
    const auto powerList = powerListOf(field);
    if (!powerList) {
        line.refusal = powerList.refusal;
        return line;
    }
    for (const RequiredColumn& c : kRequiredColumns)
        if (c.column != kInductanceColumn && field(c.column).empty()) {
            line.refusal = std::string(c.name) + ": empty";
            return line;
        }
    line.refusal = missingInductance(field);
    if (!line.refusal.empty()) return line;
    DesignFields f{field(kPartColumn), field(kWireColumn), field(kInductanceColumn), field(kODColumn),
                   field(kIDColumn),   field(kHeightColumn), field(kMuColumn),       *powerList,
                   field(kTurnsColumn)};
    takeWrittenFigures(f, field);
    const auto request = estimateRequestOf(field, maxRise);
    const auto record = recordFrom(f, request ? *request : EstimateRequest{});
    if (!record) line.refusal = record.refusal;
    else if (!request) line.refusal = request.refusal;
    else line.record = *record;
    return line;
}

bool isBlankLine(std::string_view line) { return trimmed(line, kWhiteSpace).empty(); }

}  // namespace kestravo::calc
