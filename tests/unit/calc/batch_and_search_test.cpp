// Many designs: a batch with good and bad lines mixed, and the design
// search against a brute-force walk over every catalogue design.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/calc_design.h"
#include "calc/design_search.h"
#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"
#include "unit/calc/calc_test_run.h"

namespace kestravo::calc::testing {
namespace {

std::vector<std::string> jsonParts(const std::string& out) {
    std::vector<std::string> parts;
    for (const std::string& line : linesOf(out)) {
        const nlohmann::json design = nlohmann::json::parse(line);
        parts.push_back(design.at("part").get<std::string>() + "/" + std::to_string(design.at("awg").get<int>()));
    }
    return parts;
}

const std::string kMixedBatch =
    "part,wire,inductance,od,id,height,mu,power\n"  // line 1
    "T50-2,24,1000\n"                                 // 2
    "T51-2,24,1000\n"                                 // 3: no such size
    "\n"                                              // 4: blank, skipped
    "t50-8,22awg,4.7uH,,,,,1\r\n"                     // 5: power list, CRLF
    "CUST-2,24,1uH,0.5,0.3,0.2\n"                     // 6
    "T50-2,25,1000\n"                                 // 7: no such gauge
    "T50-CUST,24,1000,,,,125\n"                       // 8
    "T50-2,24,-3\n"                                   // 9: not above 0
    "CUST-2,24,1000,0.5,0.6,0.2\n"                    // 10: I.D not below O.D
    "T50-2,24,1000,,,,,2\n"                           // 11: power neither 0 nor 1
    "T50-2,24,1000,,,,,,extra\n"                      // 12: more fields than columns
    "T50-2,24,\n"                                     // 13: no inductance
    "\"T106-26\",\"18\",\"2000\"\n";                  // 14: quoted fields

TEST(Batch, WritesEveryGoodLineInOrderAndReportsEachBadOneByItsLine) {
    const CalcOutcome run = runCalcWith({"--batch", "-", "--json"}, kMixedBatch);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(jsonParts(run.out),
              (std::vector<std::string>{"T50-2/24", "T50-8/22", "CUST-2/24", "T50-CUST/24", "T106-26/18"}));
    const std::vector<std::string> messages = linesOf(run.err);
    ASSERT_EQ(messages.size(), 7u) << run.err;
    EXPECT_TRUE(messages[0].starts_with("kestravo-calc: line 3: part: no core size T51; sizes: T5, ")) << messages[0];
    EXPECT_EQ(messages[1], "kestravo-calc: line 7: wire: no wire gauge 25; gauges: 10, 12, 14, … 40 AWG (even)");
    EXPECT_EQ(messages[2], "kestravo-calc: line 9: inductance: '-3' must be above 0");
    EXPECT_EQ(messages[3], "kestravo-calc: line 10: id: the inside diameter must be below the outside diameter");
    EXPECT_EQ(messages[4], "kestravo-calc: line 11: power: '2' must be 1 (power list) or 0");
    EXPECT_EQ(messages[5], "kestravo-calc: line 12: more fields than the header's 8 columns");
    EXPECT_EQ(messages[6], "kestravo-calc: line 13: inductance: empty");
    // Each record is the one design the same fields give on their own.
    const std::vector<std::string> records = linesOf(run.out);
    EXPECT_EQ(records[1], runCalcWith({"--json", "--power", "T50-8", "22", "4700"}).out.substr(0, records[1].size()));
    EXPECT_EQ(records[2] + "\n",
              runCalcWith({"--json", "CUST-2", "24", "1000", "--od", ".5", "--id", ".3", "--height", ".2"}).out);
}

TEST(Batch, CsvHasOneHeaderAndSheetsAreSeparatedByAFormFeed) {
    const std::string input = "inductance,part,wire\n1000,T50-2,24\n400,T5-1,10\n";
    const CalcOutcome csv = runCalcWith({"--csv", "--batch", "-"}, input);
    EXPECT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].starts_with("part,list,awg,inductance,turns360,")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with("T50-2,rf,24,1000,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("T5-1,rf,10,400,")) << rows[2];

    const CalcOutcome sheets = runCalcWith({"--batch", "-", "--sheet"}, input);
    const std::string first = runCalcWith({"T50-2", "24", "1000", "--sheet"}).out;
    const std::string second = runCalcWith({"T5-1", "10", "400", "--sheet"}).out;
    EXPECT_EQ(sheets.out, first + "\f" + second);
}

TEST(Batch, AnUnusableHeaderReadsNothing) {
    for (const auto& [input, message] : {
             std::pair{"part,wire\nT50-2,24\n", "line 1: the header has no column inductance; it needs part, wire, "
                                                "inductance"},
             {"part,wire,inductance,colour\n", "line 1: unknown column 'colour'; columns: part, wire (or awg), "
                                               "inductance, od, id, height, mu, power, list, turns, freq, vrms, irms"},
             {"part,part,wire,inductance\n", "line 1: column part is named twice"},
             {"", "line 1: no header line; it needs part, wire, inductance"},
         }) {
        const CalcOutcome run = runCalcWith({"--batch", "-"}, input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("kestravo-calc: ") + message + "\n");
    }
    const CalcOutcome missing = runCalcWith({"--batch", "/nonexistent/batch.csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "kestravo-calc: /nonexistent/batch.csv: No such file or directory\n");
}

// The whole catalogue walked here on its own, with none of the search's
// helpers: every standard size, every mix but the custom one, every gauge,
// each design as the model computes it, kept where the mix's range as its
// text spells it holds the frequency and the gauge's windings figure
// reaches the turns by both AL values, and named from the catalogue's own
// texts.
bool shownRangeHolds(std::string_view text, float mhz) {
    const std::size_t to = text.find(" to ");
    if (to == std::string_view::npos) return false;
    const float low = std::strtof(std::string(text.substr(0, to)).c_str(), nullptr);
    const float high = std::strtof(std::string(text.substr(to + 4)).c_str(), nullptr);
    return low <= mhz && mhz <= high;
}

std::string catalogueName(int size, int mix) {
    std::string designation(kStandardCores[size - 1].designation), name(kMixes[mix - 1].name);
    while (designation.back() == ' ') designation.pop_back();
    while (name.back() == ' ') name.pop_back();
    return designation + "-" + name;
}

struct Walked {
    float od;
    int mixOrder;
    int wire;
    std::string name;
};

std::vector<Walked> bruteForce(float inductance, float mhz, int onlyWire, float maxOD) {
    std::vector<Walked> kept;
    for (int size = 1; size <= 36; ++size) {
        const float od = kStandardCores[size - 1].od;
        if (maxOD > 0 && od > maxOD) continue;
        int order = 0;
        for (int mix = 1; mix <= 22; ++mix) {
            if (mix == 14) continue;
            ++order;
            if (mhz > 0 && !shownRangeHolds(kMixes[mix - 1].freqRange, mhz)) continue;
            for (int wire = 1; wire <= 16; ++wire) {
                if (onlyWire && wire != onlyWire) continue;
                const DesignResult d = kestravo::computeDesign({size, mix, wire, inductance, {}, 0});
                // Whichever AL value the builder winds by, the turns fit.
                if (d.windings[wire - 1] >= std::max(d.turns360, d.coreTurns360))
                    kept.push_back({od, order, wire, catalogueName(size, mix) + "/" + std::to_string(8 + 2 * wire)});
            }
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Walked& a, const Walked& b) {
        if (a.od != b.od) return a.od < b.od;
        if (a.mixOrder != b.mixOrder) return a.mixOrder < b.mixOrder;
        return a.wire < b.wire;
    });
    return kept;
}

TEST(DesignSearch, FindsExactlyWhatABruteForceWalkOfTheCatalogueFindsInItsOrder) {
    struct Case {
        std::vector<std::string> args;
        float inductance, mhz;
        int wire;
        float maxOD;
    };
    for (const Case& c : {
             Case{{"--find", "4.7uH", "--freq", "7", "--wire", "22", "--sort", "od"}, 4700, 7, 7, 0},
             Case{{"--find", "4.7uH", "--freq", "7", "--sort", "od"}, 4700, 7, 0, 0},
             Case{{"--find", "1000"}, 1000, 0, 0, 0},
             Case{{"--find", "1000", "--sort", "od"}, 1000, 0, 0, 0},
             Case{{"--find", "100uH", "--max-od", "0.5"}, 1e5f, 0, 0, 0.5f},
             Case{{"--find", "10", "--freq", "0.02", "--wire", "40AWG", "--sort", "od"}, 10, 0.02f, 16, 0},
             Case{{"--find", "1mH", "--freq", "350", "--sort", "od"}, 1e6f, 350, 0, 0},
         }) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const CalcOutcome run = runCalcWith(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected;
        for (const Walked& w : bruteForce(c.inductance, c.mhz, c.wire, c.maxOD)) expected.push_back(w.name);
        EXPECT_EQ(jsonParts(run.out), expected) << c.args[1];
    }
}

TEST(DesignSearch, AFrequencyKeepsTheMixesWhoseShownRangeHoldsIt) {
    // Mix 2 of the RF list shows " 0.25 to 10.0", mix 10 " 15.0 to 100 ",
    // mix 2 of the power list "  N/A        ".
    constexpr int kRf2 = 2, kRf10 = 8, kPower2 = 15;
    for (const auto& [mix, mhz, holds] : {
             std::tuple{kRf2, 7.0f, true},
             {kRf2, 10.0f, true},  // the ends count
             {kRf2, 0.25f, true},
             {kRf2, 10.5f, false},
             {kRf10, 100.0f, true},
             {kRf10, 14.9f, false},
             {kPower2, 7.0f, false},  // a mix without a range holds none
         }) {
        const auto range = kestravo::computeDesign({14, mix, 8, 1000, {}, 0}).frequencyRange;
        EXPECT_EQ(range && range->holds(mhz), holds) << kMixes[mix - 1].freqRange << " " << mhz;
    }
    // Mix -2 of the power list has no range: with a frequency only the RF -2 stays.
    const CalcOutcome run = runCalcWith({"--find", "1uH", "--freq", "5", "--wire", "30", "--max-od", "0.5", "--csv"});
    for (const std::string& row : linesOf(run.out)) EXPECT_EQ(row.find(",N/A,"), std::string::npos) << row;
}

}  // namespace
}  // namespace kestravo::calc::testing
