#include "calc/batch.h"

#include <array>
#include <cctype>
#include <optional>

namespace kestravo::calc {

namespace {

enum Column { kPart, kWire, kInductance, kOD, kID, kHeight, kMu, kPower, kColumns };

constexpr std::array<std::string_view, kColumns> kColumnNames = {"part", "wire", "inductance", "od",
                                                                  "id",   "height", "mu",       "power"};
constexpr int kRequiredColumns = 3;  // part, wire, inductance

std::string lowerTrimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// Which field of a line each column is, -1 when absent.
struct Header {
    std::array<int, kColumns> field;
    std::string refusal;
};

Header readHeader(std::string_view line) {
    Header header;
    header.field.fill(-1);
    const auto names = csvFields(line);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = lowerTrimmed(names[i]);
        int column = -1;
        for (int c = 0; c < kColumns; ++c)
            if (kColumnNames[c] == name) column = c;
        if (column < 0) {
            header.refusal = "unknown column '" + name + "'; columns: part, wire, inductance, od, id, height, mu, power";
            return header;
        }
        if (header.field[column] >= 0) {
            header.refusal = "column " + name + " is named twice";
            return header;
        }
        header.field[column] = static_cast<int>(i);
    }
    for (int c = 0; c < kRequiredColumns; ++c)
        if (header.field[c] < 0) {
            header.refusal = "the header has no column " + std::string(kColumnNames[c]) +
                             "; it needs part, wire, inductance";
            return header;
        }
    return header;
}

BatchLine readLine(const Header& header, std::string_view text, int number, std::size_t columns) {
    BatchLine line;
    line.number = number;
    const auto fields = csvFields(text);
    if (fields.size() > columns) {
        line.refusal = "more fields than the header's " + std::to_string(columns) + " columns";
        return line;
    }
    auto field = [&](Column c) {
        const int i = header.field[c];
        return i >= 0 && static_cast<std::size_t>(i) < fields.size() ? trimmed(fields[i]) : std::string();
    };
    const std::string power = field(kPower);
    if (!power.empty() && power != "0" && power != "1") {
        line.refusal = "power: '" + power + "' must be 1 (power list) or 0";
        return line;
    }
    const DesignFields f{field(kPart), field(kWire), field(kInductance), field(kOD), field(kID),
                         field(kHeight), field(kMu), power == "1"};
    for (Column c : {kPart, kWire, kInductance})
        if (field(c).empty()) {
            line.refusal = std::string(kColumnNames[c]) + ": empty";
            return line;
        }
    const auto request = requestFrom(f);
    if (request) line.request = *request;
    else line.refusal = request.refusal;
    return line;
}

bool isBlank(std::string_view line) { return trimmed(line).empty(); }

}  // namespace

std::vector<std::string> csvFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

Batch readBatch(std::string_view text) {
    Batch batch;
    std::optional<Header> header;
    std::size_t columns = 0;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        if (!header) {
            Header h = readHeader(line);
            if (!h.refusal.empty()) {
                batch.headerRefusal = h.refusal;
                return batch;
            }
            columns = csvFields(line).size();
            header = h;
            continue;
        }
        if (isBlank(line)) continue;
        batch.lines.push_back(readLine(*header, line, number, columns));
    }
    if (!header) batch.headerRefusal = "no header line; it needs part, wire, inductance";
    return batch;
}

}  // namespace kestravo::calc
