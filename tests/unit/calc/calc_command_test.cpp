// kestravo-calc's command line: usage errors, help and version, options on
// either side of the arguments, the catalogue listings, and the PDF files
// of the data sheet and the drawing read back with pdftotext.
#include <gtest/gtest.h>

#include "unit/designer_under_test.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc/design_output.h"
#include "model/calculations.h"
#include "model/core_catalogue.h"
#include "shared/designer_state.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"
#include "support/memory_runtime.h"
#include "drawings/drafting_drawing.h"
#include "platform/runtime/screen.h"
#include "forms/data_report.h"
#include "unit/calc/calc_test_run.h"
#include "unit/pdf_reading.h"
#include "unit/test_files.h"

using kestravo::testing::designer;

namespace kestravo::calc::testing {
namespace {

namespace fs = std::filesystem;
using kestravo::testing::commandOutput;

TEST(CalcCommand, AUsageErrorNamesTheFaultInOneLineAndPointsToHelp) {
    for (const auto& [args, fault] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "missing argument PART"},
             {{"T50-2"}, "missing argument WIRE"},
             {{"T50-2", "24"}, "missing argument INDUCTANCE"},
             {{"T50-2", "24", "1000", "9"}, "extra argument 9"},
             {{"--frobnicate", "T50-2", "24", "1000"}, "unknown option --frobnicate"},
             {{"-x"}, "unknown option -x"},
             {{"T50-2", "24", "1000", "--pdf"}, "option --pdf needs a value"},
             {{"--json=yes", "T50-2", "24", "1000"}, "option --json takes no value"},
             {{"--json", "--sheet", "T50-2", "24", "1000"},
              "--sheet cannot be combined with another of --json, --csv, --sheet"},
             {{"--batch", "-", "--find", "1uH"}, "--find cannot be combined with another of --batch, --find, --find-choke, --list"},
             {{"--batch", "-", "T50-2"}, "extra argument T50-2"},
             {{"--find", "1uH", "--od", "1"}, "--od, --id, --height, --mu or --power is taken with PART WIRE "
                                              "INDUCTANCE only"},
             {{"T50-2", "24", "1000", "--wire", "22"}, "--wire, --max-od or --sort is taken with --find only"},
             {{"T50-2", "24", "1000", "--max-od", "1"}, "--wire, --max-od or --sort is taken with --find only"},
             {{"--list", "sizes", "--sheet"}, "--sheet is taken for designs only"},
             {{"--list", "sizes", "--pdf", "x.pdf"}, "--pdf or --drawing is taken for designs only"},
             {{"--list", "cores"}, "no catalogue cores; catalogues: sizes, mixes, wires, parts"},
             {{"--list", "\x1b[2J"}, "no catalogue \\x1b[2J; catalogues: sizes, mixes, wires, parts"},
             // An option is never taken as another's value (--pdf=--sheet names such a file).
             {{"--pdf", "--sheet", "T50-2", "22", "1uH"}, "option --pdf needs a value"},
             {{"--batch", "--csv"}, "option --batch needs a value"},
             {{"T50-2", "22", "--mu", "--od", "1uH"}, "option --mu needs a value"},
             // Two outputs in one file would leave one of them.
             {{"--pdf", "x.pdf", "--drawing", "./x.pdf", "T50-2", "22", "1uH"},
              "--pdf and --drawing both name ./x.pdf; each needs its own"},
             {{"--find", "1uH", "--pdf", "pages", "--drawing", "pages/"},
              "--pdf and --drawing both name pages/; each needs its own"},
             {{"--bo\x1bgus"}, "unknown option --bo\\x1bgus"},
             {{"T50-2", "24", "1000", std::string(100000, 'x')}, "extra argument " + std::string(60, 'x') + "…"},
         }) {
        const CalcOutcome run = runCalcWith(args);
        EXPECT_EQ(run.status, 2) << fault;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "kestravo-calc: " + fault + "; see kestravo-calc --help\n");
    }
}

// A value that cannot be done is told by its field with what would be
// done instead; the rest of the run goes on (status 1).
TEST(CalcCommand, AValueThatCannotBeDoneSaysWhyInOneLine) {
    const std::string sizes = "sizes: T5, T7, T10, T12, T16, T18, T20, T22, T25, T27, T30, T37, T44, T50, T60, T68, "
                              "T72, T80, T94, T106, T124, T130, T131, T132, T141, T150, T157, T175, T184, T200, T201, "
                              "T225, T250, T300, T400, T520, CUST";
    const std::vector<std::string> custom = {"CUST-2", "24", "1uH", "--od", "0.5", "--id", "0.3", "--height", "0.2"};
    auto with = [&](std::vector<std::string> args, std::size_t at, std::string value) {
        args[at] = std::move(value);
        return args;
    };
    for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"T50-2", "24", "1e309"}, "inductance: '1e309' is too large for single precision"},
             {{"T50-2", "24", "1e-400"}, "inductance: '1e-400' is too small for single precision"},
             {{"T50-2", "24", "-1e400"}, "inductance: '-1e400' must be above 0"},
             // The wire length of the data sheet's "###.###" holds 999.999 in.
             {{"T50-2", "24", "1e38"}, "inductance: '1e38' is too large for T50-2 with 24 AWG: its wire length would "
                                       "not print; the largest that prints is 14900000 nH"},
             {{"T50-2", "24", "15mH"}, "inductance: '15mH' is too large for T50-2 with 24 AWG: its wire length "
                                          "would not print; the largest that prints is 14900000 nH"},
             {{"T50-2", "24", "63.1H"}, "inductance: '63.1H' is not a number"},
             {{"--power", "T520-8", "10", "1e14"}, "inductance: '1e14' is too large for T520-8 with 10 AWG: its wire "
                                                  "weight would not print; the largest that prints is 3460000 nH"},
             {with(custom, 4, "10"), "od: '10' is too large; the largest that prints is 9.99"},
             {with(with(custom, 4, "9.999"), 8, "9.999"), "od: '9.999' is too large; the largest that prints is 9.99"},
             {with(with(custom, 4, "9.99"), 8, "10"), "height: '10' is too large; the largest that prints is 9.999"},
             {{"T50-CUST", "24", "1uH", "--mu", "1000"}, "mu: '1000' is too large; the largest that prints is 999.9"},
             {{"T50-CUST", "24", "1uH", "--mu", "3e38"}, "mu: '3e38' is too large; the largest that prints is 999.9"},
             // A custom core's or mix's own figures must print too.
             {{"T50-CUST", "10", "1uH", "--mu", "999.9"},
              "part: T50-CUST's AL value would be 1480.1187 nH/turn²; the largest that prints is 999.999"},
             {with(with(custom, 4, "9.99"), 6, "9.98"),
              "part: CUST-2's volume's tolerance would be 1.4985 in; the largest that prints is 0.999"},
             {with(with(with(custom, 4, "9.99"), 6, "0.001"), 8, "9.999"),
              "part: CUST-2's AL value would be 1021.8325 nH/turn²; the largest that prints is 999.999"},
             {{"--find", "1uH", "--max-od", "0.04"}, "no catalogue design fits"},
             {{"--find", "1uH", "--freq", "1000", "--csv"}, "no catalogue design fits"},
             {{"--batch", "/"}, "/: Is a directory"},
             {{"--batch", "/etc/passwd/batch.csv"}, "/etc/passwd/batch.csv: Not a directory"},
             {{"T5\x1b[2J-2", "24", "1uH"}, "part: no core size T5\\x1b[2J; " + sizes},
             {{"T50-\xff", "24", "1uH"}, "part: no mix \\xff; mixes: 1, 2, 3, 4, 6, 7, 8, 10, 12, 15, 17, 42, 0, 18, "
                                         "26, 28, 33, 40, 52, CUST"},
             {{"T50-2", "24", "1\x07uH"}, "inductance: '1\\x07uH' is not a number"},
             {{"T50-2", std::string(100000, '2'), "1uH"},
              "wire: '" + std::string(60, '2') + "…' is not a wire gauge; gauges: 10, 12, 14, … 40 AWG (even)"},
         }) {
        const CalcOutcome run = runCalcWith(args);
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_EQ(run.err, "kestravo-calc: " + message + "\n");
    }
    // The largest figures named are taken.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"T50-2", "24", "14.9mH"},
             {"--power", "T520-8", "10", "3460000"},
             with(with(with(custom, 4, "3"), 6, "2.9"), 8, "9.999"),
             {"T5-CUST", "24", "1uH", "--mu", "999.9"},
         }) {
        const CalcOutcome run = runCalcWith(args);
        EXPECT_EQ(run.status, 0) << args[2] << run.err;
    }
}

// A line too long for the reader is told by its number and skipped; the
// lines after it are read.
TEST(Batch, SkipsALineLongerThan64KiB) {
    const CalcOutcome run =
        runCalcWith({"--batch", "-", "--csv"}, "part,wire,inductance\n" + std::string(70000, '\0') + "\nT50-2,24,1000\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kestravo-calc: line 2: the line is longer than 64 KiB\n");
    EXPECT_EQ(run.out, runCalcWith({"--csv", "T50-2", "24", "1000"}).out);
    const CalcOutcome header = runCalcWith({"--batch", "-"}, std::string(1 << 20, 'p'));
    EXPECT_EQ(header.status, 1);
    EXPECT_EQ(header.err, "kestravo-calc: line 1: the line is longer than 64 KiB\n");
}

TEST(CalcCommand, HelpAndVersionGoToStandardOutput) {
    const CalcOutcome help = runCalcWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: kestravo-calc ")) << help.out;
    for (const char* option : {"--json", "--csv", "--sheet", "--pdf", "--drawing", "--batch", "--find", "--freq",
                               "--wire", "--max-od", "--list", "--power", "--od", "--id", "--height", "--mu",
                               "--turns", "--vrms", "--irms", "--max-rise"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const CalcOutcome version = runCalcWith({"T50-2", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("kestravo-calc ") + KESTRAVO_VERSION + "\n");
    EXPECT_EQ(help.err + version.err, "");
}

TEST(CalcCommand, OptionsMayStandBeforeOrAfterTheArguments) {
    const std::string expected = runCalcWith({"--json", "--power", "T50-8", "22", "4.7uH"}).out;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"T50-8", "22", "4.7uH", "--json", "--power"},
             {"T50-8", "--power", "22", "--json", "4.7uH"},
             {"--json", "T50-8", "22", "4700", "--power"},
         }) {
        const CalcOutcome run = runCalcWith(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
    EXPECT_NE(expected.find("\"colourCode\":\"Yellow/Red\""), std::string::npos) << expected;  // the power -8
    // "--" ends the options; a negative number is an argument, refused as a value.
    EXPECT_EQ(runCalcWith({"--", "T50-2", "24", "-5"}).err, "kestravo-calc: inductance: '-5' must be above 0\n");
    EXPECT_EQ(runCalcWith({"T50-2", "24", "-5"}).status, 1);
}

TEST(CalcCommand, OneDesignInEachForm) {
    const CalcOutcome text = runCalcWith({"T50-2", "24", "1000"});
    EXPECT_EQ(text.status, 0);
    const std::vector<std::string> lines = linesOf(text.out);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "part          T50-2");
    EXPECT_EQ(lines[1], "awg           24            AWG");
    EXPECT_EQ(lines[2], "inductance    1000          nH");
    EXPECT_NE(text.out.find("\ncoreAlValue   4.735"), std::string::npos) << text.out;  // 4.73 nH as catalogues give
    EXPECT_NE(text.out.find("\n  16 AWG  12\n  18 AWG  17    *\n"), std::string::npos) << text.out;

    const CalcOutcome csv = runCalcWith({"--csv", "T50-2", "24", "1000"});
    const std::vector<std::string> rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], designCsvHeader());
    EXPECT_EQ(rows[0],
              "part,list,awg,inductance,turns360,turns200,alValue,alValue200,coreAlValue,coreTurns360,turnArea,"
              "crossSection,pathLength,coreVolume,wireLength,wireDiameter,dcResistance,wireWeight,coreWeight,"
              "permeability,tempCoeff,freqRange,ironCompound,colourCode,coreOD,coreID,coreHeight,maxWindings10,"
              "maxWindings12,maxWindings14,maxWindings16,maxWindings18,maxWindings20,maxWindings22,maxWindings24,"
              "maxWindings26,maxWindings28,maxWindings30,maxWindings32,maxWindings34,maxWindings36,maxWindings38,"
              "maxWindings40");
    EXPECT_TRUE(rows[1].starts_with("T50-2,rf,24,1000,12.59")) << rows[1];
    EXPECT_TRUE(rows[1].ends_with(",0.5,0.303,0.19,3,5,9,12,17,23,30,40,51,65,82,104,129,159,195,237")) << rows[1];

    const CalcOutcome json = runCalcWith({"--json", "T50-2", "24", "1000"});
    EXPECT_TRUE(json.out.starts_with("{\"part\":\"T50-2\",\"list\":\"rf\",\"awg\":24,\"inductance\":1000,")) << json.out;
    EXPECT_TRUE(json.out.ends_with(",\"maxWindings\":{\"10\":3,\"12\":5,\"14\":9,\"16\":12,\"18\":17,\"20\":23,"
                                   "\"22\":30,\"24\":40,\"26\":51,\"28\":65,\"30\":82,\"32\":104,\"34\":129,"
                                   "\"36\":159,\"38\":195,\"40\":237}}\n"))
        << json.out;
    // Only the custom core's and custom mix's own figures, never INF or NaN,
    // at the largest figures taken and the smallest.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--json", "CUST-CUST", "10", "1", "--od", "3", "--id", "1e-30", "--height", "2", "--mu", "1.3"},
             {"--json", "CUST-CUST", "40", "1e-30", "--od", "1e-30", "--id", "1e-31", "--height", "1e-30", "--mu",
              "1e-30"},
             {"--json", "T5-CUST", "40", "1uH", "--mu", "999.9"},
         }) {
        const CalcOutcome odd = runCalcWith(args);
        EXPECT_EQ(odd.status, 0) << odd.err;
        for (const char* word : {"inf", "nan", "INF", "NaN", "%"}) EXPECT_EQ(odd.out.find(word), std::string::npos) << odd.out;
    }
}

TEST(CalcCommand, ListsTheCataloguesAsTheScreensHoldThem) {
    // 36 iron-powder sizes, then the 30 ferrite parts, each with its own dimensions.
    const std::vector<std::string> sizes = linesOf(runCalcWith({"--list", "sizes"}).out);
    ASSERT_EQ(sizes.size(), 67u);
    EXPECT_EQ(sizes[0], "size      coreOD (in)  coreID (in)  coreHeight (in)  material");
    EXPECT_EQ(sizes[3], "T10       0.097        0.044        0.03             iron powder");
    EXPECT_EQ(sizes[36], "T520      5.2          3.08         0.8              iron powder");
    EXPECT_EQ(sizes[37], "FT23-43   0.23976378   0.122834645  0.06496063       ferrite");
    // 21 iron-powder mixes, then the six ferrite materials of the data.
    const std::vector<std::string> mixes = linesOf(runCalcWith({"--list", "mixes", "--csv"}).out);
    ASSERT_EQ(mixes.size(), 28u);
    EXPECT_EQ(mixes[0], "mix,list,permeability,freqRange,ironCompound,colourCode,density,material");
    EXPECT_EQ(mixes[7], "8,rf,35,0.02 to 1.00,Carbonyl GQ4,Orange/Clear,6.5,iron powder");
    EXPECT_EQ(mixes[15], "8,power,35,N/A,Carbonyl GQ4,Yellow/Red,6.5,iron powder");
    EXPECT_EQ(mixes[23], "43,,800,0.01 to 3000,NiZn,,4.8,ferrite");
    // A computed AL has no tolerance; the maker's has its own.
    const std::vector<std::string> parts = linesOf(runCalcWith({"--list", "parts", "--csv"}).out);
    ASSERT_EQ(parts.size(), 31u);
    EXPECT_EQ(parts[1], "FT23-43,5943000101,176.56718,computed,,0.23976378,0.122834645,0.06496063");
    EXPECT_EQ(parts[4], "FT37-43,5943000201,350,maker,20,0.37401575,0.18700787,0.125");
    const std::vector<std::string> wires = linesOf(runCalcWith({"--json", "--list", "wires"}).out);
    ASSERT_EQ(wires.size(), 16u);
    EXPECT_EQ(wires[7], "{\"awg\":24,\"wireDiameter\":0.0201,\"ohmsPerKft\":26.17}");
}

class CalcPdf : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KESTRAVO_PAPER", "letter", 1);
        char name[] = "/tmp/kestravo-calc-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        unsetenv("KESTRAVO_PAPER");
        fs::remove_all(dir);
    }
    std::string pdfText(const fs::path& file) { return commandOutput("pdftotext -layout '" + file.string() + "' -"); }
    fs::path dir;
};

// A page's text lines, each as its words with single blanks between (the
// text's columns move with what else the page holds), blank ones and those
// `leftOut` dropped.
std::vector<std::string> wordLines(const std::string& text, const std::vector<std::string>& leftOut = {}) {
    std::vector<std::string> lines;
    for (const std::string& line : linesOf(text)) {
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty() && std::find(leftOut.begin(), leftOut.end(), joined) == leftOut.end())
            lines.push_back(joined);
    }
    return lines;
}

TEST_F(CalcPdf, TheSheetAndTheDrawingAreThePagesTheDesignerPrints) {
    const fs::path sheet = dir / "sheet.pdf", drawing = dir / "drawing.pdf";
    const CalcOutcome run =
        runCalcWith({"T50-2", "24", "1000", "--pdf", sheet.string(), "--drawing", drawing.string(), "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("{\"part\":\"T50-2\""));  // the figures are written as well
    const std::string sheetText = pdfText(sheet), drawingText = pdfText(drawing);
    for (const char* line : {"R&K ENGINEERING SOFTWARE", "TOROID            = T50 - 2", "0.25 to 10.0 MHz",
                             "Cross sec. area   =cm    0.1207 +/-.040"})
        EXPECT_NE(sheetText.find(line), std::string::npos) << line << "\n" << sheetText;
    // F9 in the designer, printing to a PDF file, reads the same.
    const fs::path printed = dir / "f9.pdf";
    setenv("KESTRAVO_PRINTER", printed.c_str(), 1);
    platform::MemoryBackend& memory = platform::installMemoryBackend();
    memory.capturePrinting = false;
    DesignerState& d = designer();
    d = DesignerState{};
    resetDesign(d);
    selectSize(d, 14);
    d.menus.sizeMenuPos = 14;
    selectMix(d, 2);
    selectWire(d, 8);
    d.inputs.inductance = 1000;
    updateDesign(d);
    printDataReport(d);
    EXPECT_EQ(sheetText, pdfText(printed));
    // Print Screen on the designer's drawing of the same design and time reads the same.
    const fs::path screen = dir / "screen.pdf";
    setenv("KESTRAVO_PRINTER", screen.c_str(), 1);
    platform::MemoryBackend& drawingScreen = platform::installMemoryBackend();
    drawingScreen.capturePrinting = false;
    drawingScreen.now = testNow();
    platform::setGraphicsMode(30);
    drawingScreen.idle(1);
    try {
        showDraftingDrawing(d.result);
    } catch (const platform::ProgramEnd&) {
    }
    EXPECT_TRUE(platform::printScreen());
    unsetenv("KESTRAVO_PRINTER");
    // The same but for the lines that tell the screen's keys, which paper
    // made from the command line leaves out.
    const std::vector<std::string> keyLines = {"YOU MUST LOAD GRAPHICS.COM PRIOR TO RUNNING KESTRAVO",
                                               "PRESS THE <PRINT SCREEN> KEY WHEN READY",
                                               "PRESS THE <ESC> KEY WHEN DONE"};
    const std::string screenText = pdfText(screen);
    for (const std::string& line : keyLines) {
        EXPECT_NE(screenText.find(line), std::string::npos) << line;
        EXPECT_EQ(drawingText.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(wordLines(drawingText), wordLines(screenText, keyLines));
    EXPECT_NE(commandOutput("pdfinfo '" + sheet.string() + "'").find("612 x 792 pts (letter)"), std::string::npos);
    for (const char* text : {"DATE: 12-24-2026", "TIME: 23:05:09", "T50-2", "Carbonyl E"})
        EXPECT_NE(drawingText.find(text), std::string::npos) << text << "\n" << drawingText;
    EXPECT_NE(commandOutput("pdfinfo '" + drawing.string() + "'").find("792 x 612 pts (letter)"), std::string::npos);
}

TEST_F(CalcPdf, ABatchWritesOneNewFilePerLineAndNeverOverwritesOne) {
    const fs::path sheets = dir / "sheets", drawings = dir / "drawings";
    fs::create_directory(sheets);
    fs::create_directory(drawings);
    const std::string input = "part,wire,inductance\nT50-2,24,1000\nT99-2,24,1000\nT106-26,18,4700\n";
    kestravo::testing::writeFile(sheets / "0004-T106-26.pdf", "kept");
    const CalcOutcome run =
        runCalcWith({"--batch", "-", "--csv", "--pdf", sheets.string(), "--drawing", drawings.string()}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(linesOf(run.out).size(), 3u);  // the header and both good lines
    EXPECT_NE(run.err.find("kestravo-calc: line 3: part: no core size T99"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("kestravo-calc: line 4: pdf: " + (sheets / "0004-T106-26.pdf").string() +
                           ": the file exists and is kept\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(kestravo::testing::readFile(sheets / "0004-T106-26.pdf"), "kept");
    EXPECT_NE(pdfText(sheets / "0002-T50-2.pdf").find("TOROID            = T50 - 2"), std::string::npos);
    EXPECT_NE(pdfText(drawings / "0004-T106-26.pdf").find("T106-26"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(drawings)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"0002-T50-2.pdf", "0004-T106-26.pdf"}));  // nothing half-written
    const CalcOutcome notADirectory = runCalcWith({"--batch", "-", "--pdf", (dir / "none").string()}, input);
    EXPECT_EQ(notADirectory.status, 1);
    EXPECT_EQ(notADirectory.err, "kestravo-calc: pdf: " + (dir / "none").string() + " is not a directory\n");
}

TEST_F(CalcPdf, APdfThatCannotBeWrittenWholeLeavesNothingAndTellsWhy) {
    const CalcOutcome run = runCalcWith({"T50-2", "24", "1000", "--pdf", (dir / "no" / "sheet.pdf").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("kestravo-calc: pdf: " + (dir / "no" / "sheet.pdf").string() + ": "), std::string::npos)
        << run.err;
    EXPECT_FALSE(run.out.empty());  // the design itself is still written
}

}  // namespace
}  // namespace kestravo::calc::testing
