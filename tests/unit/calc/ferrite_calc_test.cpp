// kestravo-calc with Fair-Rite ferrite parts: the figures against the data
// files and hand work, the parts' refusals, the searches and the batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/ferrite_search.h"
#include "model/ferrite_catalogue.h"
#include "model/ferrite_design.h"
#include "model/ferrite_frequency.h"
#include "model/ferrite_materials.h"
#include "unit/calc/calc_test_run.h"
#include "unit/model/materials_csv.h"

namespace kestravo::calc::testing {
namespace {

using nlohmann::json;

json oneDesign(const std::vector<std::string>& args) {
    const std::vector<json> records = jsonRecords(args);
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? json() : records.front();
}

std::vector<json> designs(const std::vector<std::string>& args) { return jsonRecords(args); }

std::string nameOf(const json& d) { return d.at("part").get<std::string>() + "/" + d.at("awg").dump(); }

// The turns of the maker's AL: N = √(L/AL), worked here from the AL values
// Fair-Rite gives (as the data transcribes them).
TEST(FerriteCalc, TheMakersAlGivesTheTurns) {
    struct Case {
        const char* part;
        const char* inductance;
        double al, nanohenry;
    };
    for (const Case& c : {Case{"FT240-43", "10uH", 1075, 10000}, Case{"FT37-61", "2uH", 55, 2000},
                          Case{"ft240-43", "10000", 1075, 10000}, Case{"FT-37-61", "2000nH", 55, 2000}}) {
        const json d = oneDesign({c.part, "24", c.inductance});
        EXPECT_EQ(d.at("coreAlValue").get<double>(), c.al) << c.part;
        EXPECT_NEAR(d.at("turns360").get<double>(), std::sqrt(c.nanohenry / c.al), 1e-5) << c.part;
        EXPECT_EQ(d.at("turns360"), d.at("coreTurns360"));
        EXPECT_TRUE(d.at("alValue").is_null());
        EXPECT_EQ(d.at("alOrigin"), "maker");
        EXPECT_EQ(d.at("material"), "ferrite");
    }
    // Without the maker's figure the AL is computed and says so, with no tolerance.
    const json computed = oneDesign({"FT23-77", "30", "1uH"});
    EXPECT_EQ(computed.at("alOrigin"), "computed");
    EXPECT_TRUE(computed.at("alTolerance").is_null());
    EXPECT_TRUE(computed.at("alSource").is_null());
}

// The two published points of material 43 around 7 MHz, read from the data
// file, interpolated in log f by hand.
struct PermeabilityAt7MHz {
    double real = 0, imaginary = 0;
};

PermeabilityAt7MHz material43At7MHz() {
    std::vector<kestravo::testing::CsvRow> around;
    for (const auto& row : kestravo::testing::readMaterialsCsv("ferrite_complex_permeability.csv"))
        if (row.at("material") == "43" && std::abs(std::stod(row.at("frequency_hz")) - 7e6) < 2e5) around.push_back(row);
    EXPECT_EQ(around.size(), 2u);  // 6.831 and 7.110 MHz
    const double f0 = std::stod(around[0].at("frequency_hz")), f1 = std::stod(around[1].at("frequency_hz"));
    const double t = (std::log10(7e6) - std::log10(f0)) / (std::log10(f1) - std::log10(f0));
    auto at = [&](const char* column) {
        return std::stod(around[0].at(column)) + t * (std::stod(around[1].at(column)) - std::stod(around[0].at(column)));
    };
    return {at("mu_real"), at("mu_imag")};
}

// 10 turns on FT240-43 (AL 1075, so 107.5 µH) at 7 MHz, µi 800:
// X = 2πf·L·µ′/µi, Rcore = 2πf·L·µ″/µi, |Z| = √((Rcore + Rac)² + X²).
TEST(FerriteCalc, ImpedanceAtAFrequencyIsTheOneWorkedFromTheData) {
    const PermeabilityAt7MHz mu = material43At7MHz();
    const json d = oneDesign({"FT240-43", "14", "--turns", "10", "--freq", "7"});
    const double omegaL = 2 * std::numbers::pi * 7e6 * 107.5e-6;
    const double x = omegaL * mu.real / 800, rCore = omegaL * mu.imaginary / 800;
    const double rAc = d.at("acResistance").get<double>();
    EXPECT_NEAR(d.at("inductance").get<double>(), 107500, 1e-3);
    EXPECT_NEAR(d.at("permeabilityAtFreq").get<double>(), mu.real, 1e-3 * mu.real);
    EXPECT_NEAR(d.at("permeabilityLoss").get<double>(), mu.imaginary, 1e-3 * mu.imaginary);
    EXPECT_NEAR(d.at("reactance").get<double>(), x, 1e-3 * x);
    EXPECT_NEAR(d.at("coreLossResistance").get<double>(), rCore, 1e-3 * rCore);
    EXPECT_NEAR(d.at("impedance").get<double>(), std::hypot(rCore + rAc, x), 1e-3 * x);
    EXPECT_NEAR(d.at("q").get<double>(), x / (rCore + rAc), 1e-3);
    EXPECT_NEAR(d.at("inductanceAtFreq").get<double>(), 107500 * mu.real / 800, 0.2);
    // The copper is a small part: 14 AWG's DC resistance times its skin-effect ratio.
    EXPECT_GT(rAc, d.at("dcResistance").get<double>());
    EXPECT_LT(rAc, 1);
}

// Above the material's resonance µ′ < 0: no inductance, reactance or Q, but
// the impedance and the loss; never a negative inductance.
TEST(FerriteCalc, AboveResonanceGivesImpedanceButNoInductance) {
    const json d = oneDesign({"FT37-43", "26", "1uH", "--freq", "1000"});
    EXPECT_LT(d.at("permeabilityAtFreq").get<double>(), 0);
    for (const char* none : {"inductanceAtFreq", "reactance", "q"}) EXPECT_TRUE(d.at(none).is_null()) << none;
    EXPECT_GT(d.at("impedance").get<double>(), 0);
    EXPECT_GT(d.at("coreLossResistance").get<double>(), 0);
    const CalcOutcome text = runCalcWith({"FT37-43", "26", "1uH", "--freq", "1000"});
    EXPECT_NE(text.out.find("above 43's resonance: the winding is no longer an inductor: reactance, inductanceAtFreq, q"),
              std::string::npos)
        << text.out;
}

TEST(FerriteCalc, PartsAndValuesTheDataDoesNotHoldAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    for (const Case& c : {
             Case{{"FT150-43", "24", "1uH"}, 1, "part: no Fair-Rite part and no dimensions in the data for FT150-43"},
             Case{{"FT114A-61", "24", "1uH"}, 1, "part: no Fair-Rite part in the data for FT114A-61"},
             Case{{"FT37-31", "24", "1uH"}, 1, "part: ferrite 31 has material data but no toroid in the data"},
             Case{{"FT99-43", "24", "1uH"}, 1, "part: no ferrite toroid FT99 in the data"},
             Case{{"FT37-43", "25", "1uH"}, 1, "wire: no wire gauge 25; gauges: 10, 12, 14, … 40 AWG (even)"},
             Case{{"FT37-43", "24", "1uH", "--od", "1", "--id", "0.5", "--height", "0.2"},
                  1,
                  "od: dimensions are for the custom core only (CUST-MIX)"},
             Case{{"FT37-43", "24", "1uH", "--power"}, 1, "power: the power list is one of iron-powder mixes"},
             // 61's points start at 1 MHz.
             Case{{"FT37-61", "24", "1uH", "--freq", "0.5"},
                  1,
                  "freq: 0.5 MHz is outside the data of FT37-61; 61 has data from 1 MHz to 1.8 GHz"},
             Case{{"FT37-43", "24", "1uH", "--pdf", "/tmp/x.pdf"},
                  1,
                  "pdf: FT37-43: the data sheet and the drawing are made for iron-powder cores only"},
             Case{{"FT37-43", "24", "1uH", "--sheet"}, 1, "sheet: FT37-43: the data sheet is made for iron-powder cores only"},
         }) {
        const CalcOutcome run = runCalcWith(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.err, "kestravo-calc: " + c.message + "\n");
    }
}

// Whether a text holds a word "nan" or "inf" (any case), as a number that
// is none is spelt, not the letters inside "resonance".
bool spellsNoNumber(const std::string& text) {
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word == "nan" || word == "inf" || word == "infinity") return true;
        word.clear();
    }
    return false;
}

// Every form of every part at frequencies across the data: numbers only
// (JSON has no NaN or INF; the text and CSV forms spell none), and |Z|
// rising with the turns.
TEST(FerriteCalc, EveryPartGivesFiniteFiguresAndImpedanceRisesWithTurns) {
    for (const FerritePart& part : ferriteParts()) {
        double lastImpedance = 0;
        for (const char* turns : {"1", "2.5", "7", "15"}) {
            for (const char* mhz : {"1", "7", "30", "300"}) {
                const std::vector<std::string> args = {std::string(part.name), "28", "--turns", turns, "--freq", mhz,
                                                       "--irms", "0.1"};
                const json d = oneDesign(args);
                const json leaves = d.flatten();
                for (const auto& [name, value] : leaves.items()) {
                    if (value.is_number()) {
                        EXPECT_TRUE(std::isfinite(value.get<double>())) << part.name << " " << name;
                    }
                }
                for (const char* form : {"--csv", ""}) {
                    std::vector<std::string> formArgs = args;
                    if (*form) formArgs.push_back(form);
                    const std::string out = runCalcWith(formArgs).out;
                    EXPECT_FALSE(spellsNoNumber(out)) << part.name << form;
                }
                if (std::string(mhz) == "7") {
                    EXPECT_GT(d.at("impedance").get<double>(), lastImpedance) << part.name << " " << turns;
                    lastImpedance = d.at("impedance").get<double>();
                }
            }
        }
    }
}

// Both materials in one search: each material's designs in the order its
// own search gives them; ferrite designs fit in one layer.
TEST(FerriteCalc, ASearchOfBothMaterialsKeepsEachMaterialsOrder) {
    const std::vector<json> all = designs({"--find", "4.7uH", "--freq", "7", "--wire", "22", "--material", "all"});
    const std::vector<json> iron = designs({"--find", "4.7uH", "--freq", "7", "--wire", "22"});
    const std::vector<json> ferrite = designs({"--find", "4.7uH", "--freq", "7", "--wire", "22", "--material", "ferrite"});
    ASSERT_FALSE(ferrite.empty());
    std::vector<std::string> ironInAll, ferriteInAll, ironAlone, ferriteAlone;
    for (const json& d : all) (d.contains("material") ? ferriteInAll : ironInAll).push_back(nameOf(d));
    for (const json& d : iron) ironAlone.push_back(nameOf(d));
    for (const json& d : ferrite) {
        ferriteAlone.push_back(nameOf(d));
        EXPECT_GE(d.at("maxWindings").at("22").get<double>(), std::floor(d.at("turns360").get<double>())) << nameOf(d);
    }
    EXPECT_EQ(ironInAll, ironAlone);
    EXPECT_EQ(ferriteInAll, ferriteAlone);
    auto q = [](const json& d) { return d.at("q").is_null() ? -1.0 : d.at("q").get<double>(); };
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(q(all[i - 1]), q(all[i])) << nameOf(all[i]);
}

// Under a drive a ferrite design, whose rise the data cannot give, stays
// only within half of its material's saturation.
TEST(FerriteCalc, ASearchUnderDriveKeepsTheFerriteDesignsWithinHalfSaturation) {
    const std::vector<json> undriven = designs({"--find", "10uH", "--freq", "1", "--material", "ferrite"});
    const std::vector<json> driven = designs({"--find", "10uH", "--freq", "1", "--material", "ferrite", "--vrms", "50"});
    std::vector<std::string> kept;
    for (const json& d : driven) {
        EXPECT_LE(d.at("saturationShare").get<double>(), 0.5) << nameOf(d);
        EXPECT_TRUE(d.at("temperatureRise").is_null());
        kept.push_back(nameOf(d));
    }
    // Those left out are past half the saturation at 50 V.
    std::size_t leftOut = 0;
    for (const json& d : undriven) {
        if (std::find(kept.begin(), kept.end(), nameOf(d)) != kept.end()) continue;
        ++leftOut;
        const json alone = oneDesign({d.at("part").get<std::string>(), d.at("awg").dump(), "10uH", "--freq", "1", "--vrms", "50"});
        EXPECT_GT(alone.at("saturationShare").get<double>(), 0.5) << nameOf(d);
    }
    EXPECT_GT(leftOut, 0u);
    EXPECT_EQ(kept.size() + leftOut, undriven.size());
}

// Each choke has the fewest whole turns whose impedance reaches the figure
// at every frequency checked; one turn fewer does not reach it.
TEST(FerriteCalc, AChokeHasTheFewestTurnsThatReachTheImpedanceOverTheRange) {
    const std::vector<json> chokes = designs({"--find-choke", "1000", "--freq", "3.5-30", "--wire", "14"});
    ASSERT_FALSE(chokes.empty());
    for (const json& c : chokes) {
        const std::string part = c.at("part").get<std::string>();
        const double turns = c.at("turns360").get<double>();
        EXPECT_EQ(turns, std::round(turns)) << part;
        EXPECT_GE(c.at("impedance").get<double>(), 1000) << part;
        const FerritePartLookup found = findFerritePart(part);
        ASSERT_TRUE(found) << part;
        const auto material = findFerriteMaterial(found.part->mix);
        // The model's own figures of n turns, at every point checked.
        auto leastImpedance = [&](int n) {
            const auto inductance = ferriteInductanceForTurns(*found.part, n);
            const auto design = designFerrite({*found.part, 3, static_cast<float>(*inductance.value)});
            double least = INFINITY;
            for (double hz : chokeCheckFrequencies(*material.value, 3.5e6, 30e6))
                least = std::min(least, ferriteAtFrequency(*design.value, hz).value->impedanceOhm);
            return least;
        };
        EXPECT_GE(leastImpedance(static_cast<int>(turns)), 1000) << part;
        if (turns > 1) {
            EXPECT_LT(leastImpedance(static_cast<int>(turns) - 1), 1000) << part;
        }
        EXPECT_LE(turns, c.at("maxWindings").at("14").get<double>()) << part;
    }
}

// A range is checked at its ends and at every published point between them.
TEST(FerriteCalc, AChokeRangeIsCheckedAtItsEndsAndEveryPublishedPointBetween) {
    std::vector<double> expected = {3.5e6};
    for (const auto& row : kestravo::testing::readMaterialsCsv("ferrite_complex_permeability.csv")) {
        const double hz = std::stod(row.at("frequency_hz"));
        if (row.at("material") == "43" && hz > 3.5e6 && hz < 30e6) expected.push_back(hz);
    }
    expected.push_back(30e6);
    EXPECT_GT(expected.size(), 40u);
    EXPECT_EQ(chokeCheckFrequencies(*findFerriteMaterial("43").value, 3.5e6, 30e6), expected);
    EXPECT_EQ(chokeCheckFrequencies(*findFerriteMaterial("43").value, 7e6, 7e6), std::vector<double>{7e6});
}

TEST(FerriteCalc, ABatchTakesFerriteLinesAndItsCsvReadsBack) {
    const std::string input = "part,wire,inductance,freq\nFT37-43,26,10uH,7\nT50-2,24,1uH,7\nFT240-61,14,17uH,\n";
    // Without --material a CSV batch has the iron-powder columns: a ferrite line is refused by its number.
    const CalcOutcome iron = runCalcWith({"--batch", "-", "--csv"}, input);
    EXPECT_EQ(iron.status, 1);
    EXPECT_EQ(iron.err,
              "kestravo-calc: line 2: part: FT37-43 is ferrite; a batch's CSV takes it with --material ferrite or all\n"
              "kestravo-calc: line 4: part: FT240-61 is ferrite; a batch's CSV takes it with --material ferrite or all\n");
    EXPECT_EQ(linesOf(iron.out).size(), 2u);
    // With it, both materials in one layout, which reads back as the same batch.
    const CalcOutcome both = runCalcWith({"--batch", "-", "--csv", "--material", "all"}, input);
    EXPECT_EQ(both.status, 0) << both.err;
    const std::vector<std::string> rows = linesOf(both.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[2].find(",iron powder,"), std::string::npos);
    const CalcOutcome again = runCalcWith({"--batch", "-", "--csv", "--material", "all"}, both.out);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, both.out);
    // JSON takes any mix of materials, turns too.
    const CalcOutcome json = runCalcWith({"--batch", "-", "--json"}, "part,wire,turns\nFT37-43,26,5\nT50-2,24,12\nFT240-61,14,10\n");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(linesOf(json.out).size(), 3u);
}

TEST(FerriteCalc, TheChokeAndMaterialOptionsRefuseWhatTheyCannotDo) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    for (const Case& c : {
             Case{{"--find-choke", "1000"}, 2, "--find-choke needs --freq; see kestravo-calc --help"},
             Case{{"--find-choke", "1000", "--freq", "7", "--irms", "1"},
                  2,
                  "--vrms, --irms or --max-rise is taken with PART WIRE INDUCTANCE or --find only; see kestravo-calc "
                  "--help"},
             Case{{"--find-choke", "1000", "--freq", "30-3.5"},
                  1,
                  "freq: '30-3.5': the range's low end must not be above its high end"},
             Case{{"--find-choke", "1000", "--freq", "7", "--sort", "q"},
                  1,
                  "sort: chokes are ordered by od, resistance or turns"},
             Case{{"--find-choke", "1000", "--freq", "7", "--material", "iron"},
                  1,
                  "material: chokes are searched among the ferrite parts only (--material ferrite)"},
             Case{{"--find-choke", "-5", "--freq", "7"}, 1, "impedance: '-5' must be above 0"},
             Case{{"--find-choke", "1e9", "--freq", "7"}, 1, "no ferrite part reaches 1e+09 Ω"},
             Case{{"--find", "1uH", "--freq", "3.5-30"}, 1, "freq: a range is taken with --find-choke only"},
             Case{{"--find", "1uH", "--material", "air"}, 1, "material: no material 'air'; materials: iron, ferrite, all"},
             Case{{"T50-2", "24", "1uH", "--material", "all"},
                  2,
                  "--material is taken with --find, --find-choke or --batch only; see kestravo-calc --help"},
         }) {
        const CalcOutcome run = runCalcWith(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.err, "kestravo-calc: " + c.message + "\n");
    }
}

}  // namespace
}  // namespace kestravo::calc::testing
