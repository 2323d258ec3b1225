// Runs kestravo-calc in-process with its output and messages caught as text.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/calc_run.h"

namespace kestravo::calc::testing {

struct CalcOutcome {
    int status = 0;
    std::string out, err;
};

// The local time the runs' drawings are dated: 12-24-2026 23:05:09.
inline std::tm testNow() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 23;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

inline CalcOutcome runCalcWith(const std::vector<std::string>& args, const std::string& standardInput = "") {
    StringStream out, err;
    TextSource in(standardInput);
    CalcIo io{out, err, in, testNow};
    CalcOutcome outcome;
    outcome.status = runCalc(args, io);
    outcome.out = out.text;
    outcome.err = err.text;
    return outcome;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The records of a run with --json added, one JSON value a line; the run
// must succeed.
inline std::vector<nlohmann::json> jsonRecords(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    const CalcOutcome run = runCalcWith(withJson, input);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<nlohmann::json> records;
    for (const std::string& line : linesOf(run.out)) records.push_back(nlohmann::json::parse(line));
    return records;
}

}  // namespace kestravo::calc::testing
