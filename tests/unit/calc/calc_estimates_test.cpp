// kestravo-calc's estimates beside a design: --turns in place of the
// inductance, --freq with --vrms or --irms, the batch's columns turns,
// freq, vrms and irms, and the refusals of each value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/csv.h"
#include "unit/calc/calc_test_run.h"

namespace kestravo::calc::testing {
namespace {

using nlohmann::json;

// Runs the tool with --json put before the given arguments and parses its standard output. For
// runs that must succeed only: the status check doesn't stop the test, so a run that prints
// nothing goes on to json::parse, which throws and fails the test there. Refusals are tested
// through runCalcWith instead.
json designJsonOf(const std::vector<std::string>& args) {
    std::vector<std::string> withForm = args;
    withForm.insert(withForm.begin(), "--json");
    const CalcOutcome run = runCalcWith(withForm);
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out);
}

// The CSV output's header and first row as name → cell.
std::vector<std::pair<std::string, std::string>> csvCellsOf(const std::string& out, std::size_t row = 1) {
    const std::vector<std::string> lines = linesOf(out);
    // Row 0 is the header, so data rows count from 1. The at() calls throw when the output has too
    // few lines, where plain indexing would read past the end.
    const std::vector<std::string> names = csvFields(lines.at(0)), cells = csvFields(lines.at(row));
    EXPECT_EQ(names.size(), cells.size());
    std::vector<std::pair<std::string, std::string>> named;
    // Bounded by both sizes because the EXPECT_EQ above reports a mismatch but lets the loop run.
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) named.emplace_back(names[i], cells[i]);
    return named;
}

// Returns the first cell under the name. A missing column is reported as a failure and not just
// returned as empty text, since several tests expect "" from a column that exists and would
// otherwise pass without it.
std::string cellNamed(const std::vector<std::pair<std::string, std::string>>& cells, const std::string& name) {
    for (const auto& [n, cell] : cells)
        if (n == name) return cell;
    ADD_FAILURE() << "no column " << name;
    return {};
}

// The three groups differ in what makes them appear and in when they have values: copper and core
// fields come with a frequency, drive fields with a voltage or current, and only the copper ones
// keep their numbers for a mix without loss data. The names serve both as JSON keys and as CSV
// columns.
constexpr const char* kCopperFields[] = {"reactance", "skinDepth", "acResistance"};
constexpr const char* kCoreFields[] = {"coreLossResistance", "permeabilityAtFreq", "inductanceAtFreq", "q"};
// "warnings" belongs to the drive too but is tested apart, as it holds a list and not a number.
constexpr const char* kDriveFields[] = {"fluxDensity", "fluxDensityMT", "coreLoss", "copperLoss", "temperatureRise"};

// The turns the designer gives for an inductance wind that inductance back.
TEST(CalcTurns, TheDesignersTurnsGiveItsInductanceBack) {
    const struct {
        const char* part;
        const char* wire;
        const char* inductance;
        bool power;
    } cases[] = {
        {"T50-2", "22", "4.7uH", false}, {"T68-6", "24", "1uH", false},  {"T200-2", "14", "30uH", true},
        {"T37-10", "28", "680", false},  {"T106-26", "18", "100uH", false}, {"T12-0", "32", "150", false},
    };
    for (const auto& c : cases) {
        // --power has to go to both runs of a case, so that the two designs differ only in how the
        // winding is given.
        std::vector<std::string> byInductance = {c.part, c.wire, c.inductance};
        if (c.power) byInductance.push_back("--power");
        const json designed = designJsonOf(byInductance);
        const double turns = designed["turns360"].get<double>();
        // dump() writes a double with enough digits to read back as the same value, so the second
        // run gets exactly the turns the first one printed.
        std::vector<std::string> byTurns = {c.part, c.wire, "--turns", json(turns).dump()};
        if (c.power) byTurns.push_back("--power");
        const json wound = designJsonOf(byTurns);
        // Compared with the inductance the first run reports, in nH, and not with the case's text,
        // so the test needn't parse "4.7uH" or a bare "680". The tolerance scales with the value:
        // for 4700 nH it is 0.047 nH.
        const double inductance = designed["inductance"].get<double>();
        EXPECT_NEAR(wound["inductance"].get<double>(), inductance, inductance * 1e-5) << c.part;
        EXPECT_NEAR(wound["turns360"].get<double>(), turns, turns * 1e-5) << c.part;
        // The core's own AL for the same turns: below the designer's, which counts the wire's turn area.
        const double core = wound["coreAlValue"].get<double>() * turns * turns;
        EXPECT_NEAR(wound["coreInductance"].get<double>(), core, core * 1e-5) << c.part;
        EXPECT_LT(wound["coreInductance"].get<double>(), wound["inductance"].get<double>()) << c.part;
        // coreInductance is given only for a design asked by turns; a design asked by inductance
        // must not have the key at all.
        EXPECT_FALSE(designed.contains("coreInductance")) << c.part;
    }
}

// Inductance grows with the square of the turns, so 10.5 turns against 10 must give 110.25 / 100 =
// 1.1025. Rounding to whole turns would give 1 or 1.21 instead, far outside the tolerance.
TEST(CalcTurns, AFractionOfATurnIsWound) {
    const json whole = designJsonOf({"T50-2", "24", "--turns", "10"});
    const json half = designJsonOf({"T50-2", "24", "--turns", "10.5"});
    EXPECT_NEAR(half["turns360"].get<double>(), 10.5, 1e-4);
    const double ratio = half["inductance"].get<double>() / whole["inductance"].get<double>();
    EXPECT_NEAR(ratio, 10.5 * 10.5 / 100, 1e-5);
}

// Each group of fields is there only when asked; a mix without published
// data gives the copper's figures and null for the core's.
TEST(CalcEstimates, JsonHasTheFieldsAskedAndNullWhereTheMixHasNoData) {
    // The flags say what each case must show. drive is set only together with frequency, since a
    // drive without one is refused, and coreData is false for mix 42 and for a custom mix given by
    // --mu.
    const struct {
        std::vector<std::string> args;
        bool frequency, drive, coreData;
    } cases[] = {
        {{"T50-2", "22", "4.7uH"}, false, false, true},
        {{"T50-2", "22", "4.7uH", "--freq", "7"}, true, false, true},
        {{"T68-6", "24", "--turns", "20", "--freq", "14", "--irms", "1"}, true, true, true},
        {{"T50-2", "24", "1uH", "--freq", "3.5", "--vrms", "2"}, true, true, true},
        {{"T50-42", "24", "1uH", "--freq", "7"}, true, false, false},
        {{"T50-42", "24", "1uH", "--freq", "7", "--irms", "0.5"}, true, true, false},
        {{"T50-CUST", "24", "1uH", "--mu", "12", "--freq", "7"}, true, false, false},
    };
    for (const auto& c : cases) {
        const json value = designJsonOf(c.args);
        // Tells apart cases that share a part: "T50-42 at f" and "T50-42 at f driven".
        const std::string label = c.args[0] + (c.frequency ? " at f" : "") + (c.drive ? " driven" : "");
        EXPECT_EQ(value.contains("freq"), c.frequency) << label;
        for (const char* name : kCopperFields) {
            // ASSERT and not EXPECT: value is const, and operator[] on a const json must not be
            // given a key that is absent, so the lookup below may run only once the key is known
            // to be there.
            ASSERT_EQ(value.contains(name), c.frequency) << label << " " << name;
            if (c.frequency) {
                EXPECT_GT(value[name].get<double>(), 0) << label << " " << name;
            }
        }
        for (const char* name : kCoreFields) {
            ASSERT_EQ(value.contains(name), c.frequency) << label << " " << name;
            if (c.frequency) {
                // The key stays and only its value turns null, so the set of keys depends on the
                // options given and not on the mix.
                EXPECT_EQ(value[name].is_null(), !c.coreData) << label << " " << name;
            }
        }
        for (const char* name : kDriveFields) {
            ASSERT_EQ(value.contains(name), c.drive) << label << " " << name;
            if (c.drive) {
                EXPECT_EQ(value[name].is_null(), !c.coreData) << label << " " << name;
            }
        }
        // Warnings have three states: no key without a drive, null when the mix has no data to
        // check a limit against, and an array, possibly empty, when the limits were checked.
        ASSERT_EQ(value.contains("warnings"), c.drive) << label;
        if (c.drive) {
            EXPECT_EQ(value["warnings"].is_array(), c.coreData) << label;
        }
    }
}

TEST(CalcEstimates, TheFiguresAreTheModelsForTheDesign) {
    const json value = designJsonOf({"T50-2", "22", "4.7uH", "--freq", "7"});
    // 2π f L with the inductance the mix keeps at f.
    const double reactance = 2 * M_PI * 7e6 * value["inductanceAtFreq"].get<double>() * 1e-9;
    // The factors in the expected value turn the printed units into base ones: --freq is in MHz,
    // hence 7e6 for 7, and the inductance is in nH, hence 1e-9.
    EXPECT_NEAR(value["reactance"].get<double>(), reactance, reactance * 1e-6);
    // Q is the reactance over the sum of the two series resistances, the copper's and the core's.
    // It is worked out from the printed fields, so the output must agree with itself.
    const double q = value["reactance"].get<double>() /
                     (value["acResistance"].get<double>() + value["coreLossResistance"].get<double>());
    EXPECT_NEAR(value["q"].get<double>(), q, q * 1e-5);
    // Copper at 7 MHz: δ = 0.02498 mm; the wire is far thicker, so Rac is well above Rdc.
    EXPECT_NEAR(value["skinDepth"].get<double>(), 0.02498, 1e-4);
    // 22 AWG is about 0.644 mm thick, some 26 skin depths. With the current in a shell one skin
    // depth deep, Rac / Rdc is near 0.644 / (4 × 0.02498) = 6.4, so a bound of 4 leaves room for
    // the model's detail.
    EXPECT_GT(value["acResistance"].get<double>(), 4 * value["dcResistance"].get<double>());
    // Without core data the reactance is the designer's inductance's.
    const json noData = designJsonOf({"T50-42", "24", "1uH", "--freq", "7"});
    // With no permeability at frequency to correct by, the 1 uH asked for is used as it is: 2π ×
    // 7e6 × 1e-6 = 43.98 ohms.
    EXPECT_NEAR(noData["reactance"].get<double>(), 2 * M_PI * 7e6 * 1e-6, 1e-4);
}

TEST(CalcEstimates, ADriveWarnsOfARisePastTheLimitItIsGiven) {
    const std::vector<std::string> driven = {"T68-6", "24", "--turns", "20", "--freq", "14", "--irms", "1"};
    // designJsonOf also expects status 0 here, so a design that draws a warning still counts as a
    // success.
    const json atDefault = designJsonOf(driven);
    const double rise = atDefault["temperatureRise"].get<double>();
    ASSERT_GT(rise, 40);
    // Must stop the test on a mismatch, because the next check reads element 0.
    ASSERT_EQ(atDefault["warnings"].size(), 1U);
    EXPECT_EQ(atDefault["warnings"][0], "temperature rise 80 °C passes the 40 °C limit");
    // Ten gauss make one millitesla, so the two fields are one figure in two units.
    EXPECT_NEAR(atDefault["fluxDensityMT"].get<double>(), atDefault["fluxDensity"].get<double>() / 10, 1e-4);
    // Only the limit changes. The rise of about 80 °C lies between the default 40 and the 100
    // given here, so the same design goes from one warning to none.
    std::vector<std::string> higher = driven;
    higher.insert(higher.end(), {"--max-rise", "100"});
    EXPECT_TRUE(designJsonOf(higher)["warnings"].empty());
}

TEST(CalcEstimates, CsvHasAColumnAFieldEmptyWhereTheMixHasNoData) {
    const CalcOutcome run = runCalcWith({"--csv", "T50-42", "24", "1uH", "--freq", "7", "--irms", "0.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto cells = csvCellsOf(run.out);
    EXPECT_EQ(cellNamed(cells, "freq"), "7");
    // CSV has no null, so a figure the mix can't give is an empty cell under a column that is
    // still there. cellNamed makes sure of the column, and the copper's cells must be filled even
    // so.
    for (const char* name : kCopperFields) EXPECT_FALSE(cellNamed(cells, name).empty()) << name;
    for (const char* name : kCoreFields) EXPECT_EQ(cellNamed(cells, name), "") << name;
    for (const char* name : kDriveFields) EXPECT_EQ(cellNamed(cells, name), "") << name;
    EXPECT_EQ(cellNamed(cells, "warnings"), "");

    // Peak flux rises with voltage and falls with frequency and turns, so 30 V at 10 kHz on 30
    // turns passes both the flux limit and the rise limit in one run.
    const CalcOutcome hot = runCalcWith({"--csv", "T50-2", "24", "--turns", "30", "--freq", "0.01", "--vrms", "30"});
    const std::string warnings = cellNamed(csvCellsOf(hot.out), "warnings");
    EXPECT_NE(warnings.find("temperature rise"), std::string::npos) << warnings;
    // The separator is part of the search, so this holds the order too: several warnings share one
    // cell, joined by "; ", and the flux warning comes after another one.
    EXPECT_NE(warnings.find("; peak flux"), std::string::npos) << warnings;
}

TEST(CalcEstimates, TheTextFormHeadsTheEstimatesAndTellsWhatItLacks) {
    const CalcOutcome run = runCalcWith({"T50-42", "24", "1uH", "--freq", "7", "--vrms", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The newlines at both ends make this match a whole line. The heading repeats the frequency
    // and the drive asked for, and says what the model leaves out.
    EXPECT_NE(run.out.find("\nestimates at 7 MHz, 1 V RMS (copper skin effect and the maker's core-loss fit; "
                           "winding capacitance, proximity effect and leads not counted)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n  skinDepth     0.024977693  mm\n"), std::string::npos) << run.out;
    // The text form puts the fields without data on one line instead of showing empty rows. Their
    // order is that of kCoreFields followed by kDriveFields, so a field added to either group
    // changes this line as well.
    EXPECT_NE(run.out.find("\n  no published loss data for mix 42: coreLossResistance, permeabilityAtFreq, "
                           "inductanceAtFreq, q, fluxDensity, fluxDensityMT, coreLoss, copperLoss, temperatureRise\n"),
              std::string::npos)
        << run.out;
    const CalcOutcome hot = runCalcWith({"T68-6", "24", "--turns", "20", "--freq", "14", "--irms", "1"});
    // Warnings come last in the text, after the estimates, each on a line of its own.
    EXPECT_TRUE(hot.out.ends_with("\nwarning: temperature rise 80 °C passes the 40 °C limit\n")) << hot.out;
    EXPECT_NE(hot.out.find("\ncoreInductance  "), std::string::npos) << hot.out;
    // Without the options the text ends with the windings as it did.
    EXPECT_TRUE(runCalcWith({"T50-2", "22", "4.7uH"}).out.ends_with("  40 AWG  237   *\n"));
}

// Status 1 is for a value that can't be taken, and its message starts with the value's name.
// Status 2 is for options that don't go together or arguments that are missing or extra, and its
// message ends by pointing to --help.
TEST(CalcEstimates, AValueThatCannotBeTakenIsNamed) {
    // The two cases that use this lie just outside the ends: 0.0009 MHz is 0.9 kHz and 1000.5 MHz
    // is 1.0005 GHz. Zero and negative frequencies get the "must be above 0" message instead.
    const std::string range = "the frequency must be from 1 kHz to 1 GHz";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"T50-2", "24", "1uH", "--freq", "0"}, 1, "freq: '0' must be above 0"},
        {{"T50-2", "24", "1uH", "--freq", "-7"}, 1, "freq: '-7' must be above 0"},
        {{"T50-2", "24", "1uH", "--freq", "nan"}, 1, "freq: 'nan' is not a finite number"},
        {{"T50-2", "24", "1uH", "--freq", "INF"}, 1, "freq: 'INF' is not a finite number"},
        {{"T50-2", "24", "1uH", "--freq", "7MHz"}, 1, "freq: '7MHz' is not a number"},
        {{"T50-2", "24", "1uH", "--freq="}, 1, "freq: empty, a number is needed"},
        {{"T50-2", "24", "1uH", "--freq", "0.0009"}, 1, "freq: '0.0009' MHz is refused; " + range},
        {{"T50-2", "24", "1uH", "--freq", "1000.5"}, 1, "freq: '1000.5' MHz is refused; " + range},
        {{"T50-2", "24", "--turns", "0"}, 1, "turns: '0' must be above 0"},
        {{"T50-2", "24", "--turns", "-3"}, 1, "turns: '-3' must be above 0"},
        {{"T50-2", "24", "--turns", "NaN"}, 1, "turns: 'NaN' is not a finite number"},
        {{"T50-2", "24", "--turns", "ten"}, 1, "turns: 'ten' is not a number"},
        {{"T50-2", "24", "--turns", "1e6"},
         1,
         "turns: '1e6' wind 6305490665472 nH; inductance: '6305490665472 nH' is too large for T50-2 with 24 AWG: its "
         "wire length would not print; the largest that prints is 14900000 nH"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--vrms", "0"}, 1, "vrms: '0' must be above 0"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--irms", "inf"}, 1, "irms: 'inf' is not a finite number"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--irms", "1", "--max-rise", "-1"}, 1, "max-rise: '-1' must be above 0"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--irms", "1", "--max-rise", "x"}, 1, "max-rise: 'x' is not a number"},
        // Usage errors.
        {{"T50-2", "24", "1uH", "--vrms", "1"}, 2, "--vrms or --irms needs --freq; see kestravo-calc --help"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--vrms", "1", "--irms", "1"},
         2,
         "--vrms cannot be combined with --irms; see kestravo-calc --help"},
        {{"T50-2", "24", "1uH", "--freq", "7", "--max-rise", "50"},
         2,
         "--max-rise needs --vrms or --irms; see kestravo-calc --help"},
        {{"T50-2", "24", "1uH", "--turns", "10"}, 2, "extra argument 1uH; see kestravo-calc --help"},
        {{"T50-2", "--turns", "10"}, 2, "missing argument WIRE; see kestravo-calc --help"},
        {{"--batch", "-", "--freq", "7"},
         2,
         "--freq, --vrms or --irms is taken with PART WIRE INDUCTANCE, --find or --find-choke only; see kestravo-calc --help"},
        {{"--batch", "-", "--irms", "1"},
         2,
         "--freq, --vrms or --irms is taken with PART WIRE INDUCTANCE, --find or --find-choke only; see kestravo-calc --help"},
        {{"--batch", "-", "--turns", "7"}, 2, "--turns is taken with PART WIRE only; see kestravo-calc --help"},
        {{"--find", "1uH", "--turns", "7"}, 2, "--turns is taken with PART WIRE only; see kestravo-calc --help"},
        {{"--find", "1uH", "--irms", "1"}, 2, "--vrms or --irms needs --freq; see kestravo-calc --help"},
        {{"--find", "1uH", "--freq", "7", "--max-rise", "50"},
         2,
         "--max-rise needs --vrms or --irms; see kestravo-calc --help"},
        {{"--list", "sizes", "--max-rise", "50"},
         2,
         "--max-rise is taken with PART WIRE INDUCTANCE, --batch or --find only; see kestravo-calc --help"},
        {{"T50-2", "24", "1uH", "--sort", "q"}, 2, "--wire, --max-od or --sort is taken with --find only; see "
                                                  "kestravo-calc --help"},
        {{"--find", "1uH", "--sort", "q"}, 1, "sort: q needs freq"},
        {{"--find", "1uH", "--sort", "size"}, 1, "sort: no order 'size'; orders: q, od, resistance, turns"},
        {{"--find", "1uH", "--freq", "7", "--vrms", "0"}, 1, "vrms: '0' must be above 0"},
        {{"--find", "1uH", "--freq", "2000"}, 1, "freq: '2000' MHz is refused; the frequency must be from 1 kHz to 1 GHz"},
        {{"--batch", "-", "--max-rise", "0"}, 1, "max-rise: '0' must be above 0"},
    };
    for (const auto& c : cases) {
        // Every run gets the same valid batch as its input, so the --batch cases are refused for
        // their options and not for what they read.
        const CalcOutcome run = runCalcWith(c.args, "part,wire,inductance\nT50-2,24,1uH\n");
        EXPECT_EQ(run.status, c.status) << c.message;
        // A refused run prints nothing to standard output, and the check below allows exactly one
        // line of error.
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_EQ(run.err, "kestravo-calc: " + c.message + "\n");
    }
}

// A batch line with turns, freq and a drive is the design the command line
// gives for the same; a line's faults are told by its number.
TEST(CalcEstimatesBatch, ColumnsTurnsFreqAndIrmsAreTheOptions) {
    const std::string input =
        "part,wire,inductance,turns,freq,irms,vrms\n"
        "T68-6,24,,20,14,1,\n"
        "T50-2,22,4.7uH,,7,,\n"
        "T50-42,24,1uH,,7,,2\n"
        "T50-2,24,1uH,,,,\n"
        "T50-2,24,1uH,12,7,,\n"
        "T50-2,24,,,7,,\n"
        "T50-2,24,1uH,,7,1,1\n"
        "T50-2,24,1uH,,,1,\n"
        "T50-2,24,1uH,,0,,\n"
        "T50-2,24,1uH,,2000,,\n"
        "T50-2,24,,-2,,,\n"
        "T50-2,24,1uH,,7,x,\n";
    const CalcOutcome batch = runCalcWith({"--batch", "-", "--csv"}, input);
    // One bad line is enough for status 1, yet the good lines are still designed and written.
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err,
              "kestravo-calc: line 6: inductance and turns: give one of the two\n"
              "kestravo-calc: line 7: inductance or turns: empty, one of the two is needed\n"
              "kestravo-calc: line 8: vrms and irms: give one of the two\n"
              "kestravo-calc: line 9: irms: a drive needs freq\n"
              "kestravo-calc: line 10: freq: '0' must be above 0\n"
              "kestravo-calc: line 11: freq: '2000' MHz is refused; the frequency must be from 1 kHz to 1 GHz\n"
              "kestravo-calc: line 12: turns: '-2' must be above 0\n"
              "kestravo-calc: line 13: irms: 'x' is not a number\n");
    const std::vector<std::string> rows = linesOf(batch.out);
    // The header and the four good lines; faulty lines leave no row behind. The checks below index
    // these rows, so a wrong count ends the test.
    ASSERT_EQ(rows.size(), 5U) << batch.out;
    // Every row has the same columns: those of turns, of freq and of a drive.
    const struct {
        // In the order of the input's good lines: entry i must match output row i + 1.
        std::vector<std::string> args;
    } same[] = {
        {{"T68-6", "24", "--turns", "20", "--freq", "14", "--irms", "1"}},
        {{"T50-2", "22", "4.7uH", "--freq", "7"}},
        {{"T50-42", "24", "1uH", "--freq", "7", "--vrms", "2"}},
        {{"T50-2", "24", "1uH"}},
    };
    const auto all = csvCellsOf(batch.out);
    for (std::size_t i = 0; i < std::size(same); ++i) {
        std::vector<std::string> args = same[i].args;
        args.insert(args.begin(), "--csv");
        const auto single = csvCellsOf(runCalcWith(args).out);
        const auto line = csvCellsOf(batch.out, i + 1);
        ASSERT_EQ(line.size(), all.size());
        // Goes through the single run's columns, because the batch row may have more: those that
        // other lines asked for. Cells are compared as text, so even the printed digits must
        // agree.
        for (const auto& [name, cell] : single) EXPECT_EQ(cellNamed(line, name), cell) << "row " << i + 1 << " " << name;
    }
    // Row 4 asked for neither a frequency nor turns. Its columns are there because other lines
    // need them, and its cells stay empty.
    EXPECT_EQ(cellNamed(csvCellsOf(batch.out, 4), "q"), "");
    EXPECT_EQ(cellNamed(csvCellsOf(batch.out, 4), "coreInductance"), "");
}

TEST(CalcEstimatesBatch, ItsCsvReadsBackWithItsEstimates) {
    // Three kinds of line: one with full core data, one whose mix has none, and one without a
    // frequency, so empty cells have to read back as well.
    const std::string input = "part,wire,turns,freq\nT68-6,24,20,14\nT50-42,24,8,7\nT106-26,18,30,\n";
    const CalcOutcome first = runCalcWith({"--batch", "-", "--csv"}, input);
    ASSERT_EQ(first.status, 0) << first.err;
    // The written CSV names the inductance and the frequency; its other figures are passed over.
    const CalcOutcome again = runCalcWith({"--batch", "-", "--csv"}, first.out);
    ASSERT_EQ(again.status, 0) << again.err;
    const std::vector<std::string> firstRows = linesOf(first.out), againRows = linesOf(again.out);
    ASSERT_EQ(firstRows.size(), againRows.size());
    // The same rows; the header lacks coreInductance, which only turns ask.
    for (std::size_t i = 1; i < firstRows.size(); ++i) {
        const auto a = csvCellsOf(first.out, i), b = csvCellsOf(again.out, i);
        // Goes through the second run's columns and not the first's, since cellNamed would report
        // coreInductance as missing from the second. The inductance read back is the printed one,
        // and it must still lead to the same text in every other cell.
        for (const auto& [name, cell] : b)
            if (name != "coreInductance") {
                EXPECT_EQ(cellNamed(a, name), cell) << i << " " << name;
            }
    }
}

// --max-rise is given once for the whole batch. The line at 1 A rises by about 80 °C, so it warns
// under the default limit of 40 and not under 100; the line at 0.1 A must not warn under 100
// either.
TEST(CalcEstimatesBatch, TheRiseLimitHoldsForEveryLine) {
    const std::string input = "part,wire,turns,freq,irms\nT68-6,24,20,14,1\nT68-6,24,20,14,0.1\n";
    const CalcOutcome atDefault = runCalcWith({"--batch", "-", "--json"}, input);
    const CalcOutcome higher = runCalcWith({"--batch", "-", "--json", "--max-rise", "100"}, input);
    ASSERT_EQ(higher.status, 0) << higher.err;
    // With --json a batch writes one object per line, so each line is parsed by itself and not the
    // output as a whole.
    EXPECT_EQ(json::parse(linesOf(atDefault.out)[0])["warnings"].size(), 1U);
    for (const std::string& line : linesOf(higher.out)) EXPECT_TRUE(json::parse(line)["warnings"].empty()) << line;
}

}  // namespace
}  // namespace kestravo::calc::testing
