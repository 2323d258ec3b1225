// The search with a working frequency and a drive: what it keeps, the
// order it lists in, and its text table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/design_search.h"
#include "model/working_frequency.h"
#include "unit/calc/calc_test_run.h"

namespace kestravo::calc::testing {
namespace {

using nlohmann::json;

std::vector<json> jsonDesigns(const std::vector<std::string>& args) { return jsonRecords(args); }

std::string nameOf(const json& d) { return d.at("part").get<std::string>() + "/" + d.at("awg").dump(); }

std::vector<std::string> namesOf(const std::vector<json>& designs) {
    std::vector<std::string> names;
    for (const json& d : designs) names.push_back(nameOf(d));
    return names;
}

// A null Q ranks below every number.
double qOf(const json& d) { return d.at("q").is_null() ? -1 : d.at("q").get<double>(); }

TEST(SearchAtFrequency, ListsByQHighestFirstOnlyDesignsThatFitByBothAlValues) {
    const std::vector<std::string> query = {"--find", "4.7uH", "--freq", "7", "--wire", "22"};
    const std::vector<json> byQ = jsonDesigns(query);
    ASSERT_FALSE(byQ.empty());
    for (std::size_t i = 1; i < byQ.size(); ++i) EXPECT_GE(qOf(byQ[i - 1]), qOf(byQ[i])) << nameOf(byQ[i]);
    for (const json& d : byQ) {
        const double turns = std::max(d.at("turns360").get<double>(), d.at("coreTurns360").get<double>());
        EXPECT_GE(d.at("maxWindings").at("22").get<double>(), std::ceil(turns - 0.5)) << nameOf(d);
    }
    // T50 by the core's AL needs 31.5 to 34.2 turns of 22 AWG where 30 fit.
    const std::vector<std::string> names = namesOf(byQ);
    for (const char* left : {"T50-2/22", "T50-4/22", "T50-6/22", "T50-7/22"})
        EXPECT_EQ(std::find(names.begin(), names.end(), left), names.end()) << left;
    // The catalogue order holds the same designs.
    std::vector<std::string> byOD = namesOf(jsonDesigns({"--find", "4.7uH", "--freq", "7", "--wire", "22", "--sort", "od"}));
    std::vector<std::string> sortedQ = names;
    std::sort(byOD.begin(), byOD.end());
    std::sort(sortedQ.begin(), sortedQ.end());
    EXPECT_EQ(sortedQ, byOD);
}

// Each order keeps the catalogue's among equals: the designs of one key
// stand in the order --sort od lists them.
TEST(SearchAtFrequency, EveryOrderIsByItsKeyThenTheCatalogue) {
    const std::vector<std::string> query = {"--find", "10uH", "--freq", "3.5", "--max-od", "1"};
    std::vector<std::string> catalogue = namesOf(jsonDesigns({"--find", "10uH", "--freq", "3.5", "--max-od", "1",
                                                              "--sort", "od"}));
    auto placeInCatalogue = [&](const json& d) {
        return std::find(catalogue.begin(), catalogue.end(), nameOf(d)) - catalogue.begin();
    };
    struct Order {
        const char* name;
        double (*key)(const json&);
    };
    for (const Order& order : {
             Order{"q", [](const json& d) { return -qOf(d); }},
             Order{"resistance", [](const json& d) { return d.at("dcResistance").get<double>(); }},
             Order{"turns", [](const json& d) { return d.at("turns360").get<double>(); }},
         }) {
        std::vector<std::string> args = query;
        args.insert(args.end(), {"--sort", order.name});
        const std::vector<json> designs = jsonDesigns(args);
        ASSERT_EQ(designs.size(), catalogue.size()) << order.name;
        for (std::size_t i = 1; i < designs.size(); ++i) {
            const double before = order.key(designs[i - 1]), now = order.key(designs[i]);
            EXPECT_LE(before, now) << order.name << " at " << nameOf(designs[i]);
            if (before == now) {
                EXPECT_LT(placeInCatalogue(designs[i - 1]), placeInCatalogue(designs[i])) << order.name;
            }
        }
    }
}

// Under a drive exactly the designs whose estimated rise is within the
// limit stay, worked here from the model for every design the search
// finds without the drive; a design whose rise cannot be estimated (mix 4
// has no loss data) is left out.
TEST(SearchAtFrequency, ADriveLeavesOutTheDesignsThatRunPastTheRise) {
    struct Case {
        std::vector<std::string> driveArgs;
        Drive drive;
        double limit;
    };
    for (const Case& c : {
             Case{{"--irms", "1"}, Drive::amps(1), 40},
             Case{{"--irms", "1", "--max-rise", "25"}, Drive::amps(1), 25},
             Case{{"--vrms", "50"}, Drive::volts(50), 40},
         }) {
        SearchQuery undriven;
        undriven.inductance = 4700;
        undriven.wirePosition = 7;
        undriven.estimates.frequencyHz = 7e6;
        std::vector<std::string> expected;
        bool someLeftOut = false;
        for (const IronPowderRecord& found : findDesigns(undriven)) {
            const auto driven = estimateUnderDrive(found.design, 7e6, c.drive, c.limit);
            if (driven && driven.value->temperatureRiseCelsius <= c.limit) {
                expected.push_back(partName(found.design) + "/22");
            } else {
                someLeftOut = true;
            }
        }
        EXPECT_TRUE(someLeftOut);
        std::vector<std::string> args = {"--find", "4.7uH", "--freq", "7", "--wire", "22"};
        args.insert(args.end(), c.driveArgs.begin(), c.driveArgs.end());
        const std::vector<json> designs = jsonDesigns(args);
        EXPECT_EQ(namesOf(designs), expected) << c.driveArgs[0] << " " << c.limit;
        for (const json& d : designs) EXPECT_LE(d.at("temperatureRise").get<double>(), c.limit);
    }
}

// Every figure of every found design, at frequencies from below the
// mixes' ranges to far above them, is a number (JSON has no NaN or INF, so
// a line that parses holds none) and Q, where given, is above 0.
TEST(SearchAtFrequency, EveryIronPowderRecordHasFiniteFiguresAndAPositiveQ) {
    for (const char* mhz : {"0.05", "1", "7", "30", "150"}) {
        const std::vector<json> designs = jsonDesigns({"--find", "10uH", "--freq", mhz, "--irms", "0.1",
                                                       "--max-rise", "1000"});
        ASSERT_FALSE(designs.empty()) << mhz;
        for (const json& d : designs) {
            const json leaves = d.flatten();
            for (const auto& [name, value] : leaves.items()) {
                if (value.is_number()) {
                    EXPECT_TRUE(std::isfinite(value.get<double>())) << nameOf(d) << " " << name;
                }
            }
            if (!d.at("q").is_null()) {
                EXPECT_GT(d.at("q").get<double>(), 0) << nameOf(d) << " at " << mhz;
            }
        }
    }
}

TEST(SearchAtFrequency, TheTextFormIsOneTableHeadedOnce) {
    struct Case {
        std::vector<std::string> args;
        std::string table;
    };
    for (const Case& c : {
             Case{{"--find", "4.7uH", "--wire", "22", "--max-od", "0.31"},
                  "part             awg  turns   coreTurns  od in   dc Ω\n"
                  "T30-26           22   9.44    11.89      0.307   0.0088\n"
                  "T30-52           22   9.44    11.89      0.307   0.0088\n"},
             // Mix 4 has no loss data: no Q, the copper's reactance, listed last.
             Case{{"--find", "4.7uH", "--wire", "26", "--max-od", "0.44", "--freq", "7"},
                  "part             awg  turns   coreTurns  od in   dc Ω      q       reactance Ω\n"
                  "T44-6            26   29.28   32.94      0.440   0.0691    321.4   206.58\n"
                  "T44-7            26   28.46   32.02      0.440   0.0674    301.8   206.57\n"
                  "T44-2            26   27.00   30.37      0.440   0.0644    288.7   206.55\n"
                  "T44-4            26   28.46   32.02      0.440   0.0674    -       206.72\n"},
             Case{{"--find", "4.7uH", "--wire", "26", "--max-od", "0.44", "--freq", "7", "--irms", "0.5", "--max-rise",
                   "60"},
                  "part             awg  turns   coreTurns  od in   dc Ω      q       reactance Ω  rise °C\n"
                  "T44-6            26   29.28   32.94      0.440   0.0691    321.4   206.58       35.4\n"
                  "T44-7            26   28.46   32.02      0.440   0.0674    301.8   206.57       37.4\n"
                  "T44-2            26   27.00   30.37      0.440   0.0644    288.7   206.55       39.9\n"},
         }) {
        const CalcOutcome run = runCalcWith(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.table);
    }
}

}  // namespace
}  // namespace kestravo::calc::testing
