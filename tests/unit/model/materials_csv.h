// The data files of data/materials read as the tests check the generated
// tables by: each row a map from column name to field, quoted fields (which
// may hold commas and doubled quotes) unquoted.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestravo::testing {

using CsvRow = std::map<std::string, std::string>;

inline std::vector<std::string> splitCsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
            fields.back() += '"';
            ++k;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// The rows of data/materials/<name>.
inline std::vector<CsvRow> readMaterialsCsv(const std::string& name) {
    std::ifstream in(std::string(KESTRAVO_MATERIALS_DIR) + "/" + name);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> columns = splitCsvFields(line);
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> fields = splitCsvFields(line);
        CsvRow row;
        for (std::size_t k = 0; k < columns.size() && k < fields.size(); ++k) row[columns[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

inline double csvNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

inline std::optional<double> csvOptionalNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return csvNumber(text);
}

}  // namespace kestravo::testing
