// The CSV calc reads and writes: lines and fields as the reader splits them
// (byte-order mark, CRLF, quotes, "", empty fields), fields as the writer
// quotes them, and a batch read through the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/csv.h"
#include "unit/calc/calc_test_run.h"

namespace kestravo::calc::testing {
namespace {

using Fields = std::vector<std::string>;

// A source that hands out at most `piece` bytes a read, as a pipe may.
class PiecesSource : public ByteSource {
public:
    PiecesSource(std::string_view text, std::size_t piece) : rest_(text), piece_(piece) {}
    long read(char* into, std::size_t size, std::string&) override {
        const std::size_t n = std::min({size, piece_, rest_.size()});
        std::copy_n(rest_.data(), n, into);
        rest_.remove_prefix(n);
        return static_cast<long>(n);
    }

private:
    std::string_view rest_;
    std::size_t piece_;
};

constexpr const char* kTooLong = "<too long>";

// Every line the reader gives, a too long one as kTooLong.
std::vector<std::string> linesRead(ByteSource& source) {
    CsvLineReader reader(source);
    std::vector<std::string> lines;
    while (const auto line = reader.next()) lines.push_back(line->tooLong ? kTooLong : std::string(line->text));
    EXPECT_EQ(reader.failure(), "");
    return lines;
}

TEST(CsvReader, SplitsLinesAtLfOrCrLfAfterAByteOrderMark) {
    const std::string longest(kLongestCsvLine, 'x'), tooLong(kLongestCsvLine + 1, 'x');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a,b", {"a,b"}},
        {"a,b\n", {"a,b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is no line end
        {"\xEF\xBB\xBFpart,wire\r\nT50-2,24", {"part,wire", "T50-2,24"}},
        {"\xEF\xBB\xBF", {}},
        {"a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},  // only before the first line
        {"\"a\nb\"", {"\"a", "b\""}},
        // 64 KiB is the longest line; a longer one is told and skipped to its end.
        {"\xEF\xBB\xBF" + longest + "\r\n" + longest, {longest, longest}},
        {"a\n" + tooLong + "\nb\n", {"a", kTooLong, "b"}},
        {"a\n" + tooLong + longest + "\r\nb", {"a", kTooLong, "b"}},
        {tooLong, {kTooLong}},
        {std::string(5 * kLongestCsvLine, '\0') + "\nlast", {kTooLong, "last"}},
    };
    for (const auto& c : cases)
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            PiecesSource source(c.text, piece);
            EXPECT_EQ(linesRead(source), c.lines) << c.text.substr(0, 40) << " in pieces of " << piece;
        }
}

TEST(CsvReader, AFailedReadEndsTheLinesAndSaysWhy) {
    struct FailingSource : ByteSource {
        int reads = 0;
        long read(char* into, std::size_t, std::string& failure) override {
            if (reads++ == 0) {
                std::copy_n("a\nb", 3, into);
                return 3;
            }
            failure = "Input/output error";
            return -1;
        }
    } source;
    CsvLineReader reader(source);
    EXPECT_EQ(reader.next()->text, "a");
    EXPECT_FALSE(reader.next());  // "b" never ended: it is not taken
    EXPECT_EQ(reader.failure(), "Input/output error");
}

// The reader asks for more input only once the lines it has are taken,
// and says so first, so that what they made can be sent before it waits.
TEST(CsvReader, TellsBeforeEachReadOfTheSource) {
    PiecesSource source("h\n1\n2\n", 2);
    std::string events;
    CsvLineReader reader(source, [&] { events += "read "; });
    while (const auto line = reader.next()) events += std::string(line->text) + " ";
    EXPECT_EQ(events, "read h read 1 read 2 read ");
}

TEST(CsvReader, TakesQuotesOffFieldsAndReadsDoubledQuotesAsOne) {
    const struct {
        std::string line;
        Fields fields;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b,c", {"a", "b", "c"}},
        {",", {"", ""}},
        {"a,,c,", {"a", "", "c", ""}},
        {"\"\"", {""}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"T50-\"\"2\",24", {"T50-\"2", "24"}},
        {"\"\"\"\"", {"\""}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {" \"a\" ,b", {" a ", "b"}},       // blanks around quotes stay in the field
        {"\"open,field", {"open,field"}},  // an unclosed quote runs to the line's end
        {"µH,\"ü\"", {"µH", "ü"}},
    };
    for (const auto& c : cases) EXPECT_EQ(csvFields(c.line), c.fields) << c.line;
}

TEST(CsvWriter, QuotesFieldsWithCommasQuotesOrLineEndsAndReadsBackTheSame) {
    const struct {
        std::string field, written;
    } cases[] = {
        {"", ""},
        {"T50-2", "T50-2"},
        {"0.25 to 10.0", "0.25 to 10.0"},
        {"µ0 · µ", "µ0 · µ"},
        {"a,b", "\"a,b\""},
        {"T50-\"2", "\"T50-\"\"2\""},
        {"\"", "\"\"\"\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
    };
    for (const auto& c : cases) {
        std::string out;
        appendCsvField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        if (c.field.find_first_of("\r\n") == std::string::npos) {
            EXPECT_EQ(csvFields(out), Fields{c.field}) << out;
        }
    }
    const Fields row = {"a,b", "", "say \"hi\"", "plain"};
    EXPECT_EQ(csvRow(row), "\"a,b\",,\"say \"\"hi\"\"\",plain");
    EXPECT_EQ(csvFields(csvRow(row)), row);
}

// The reader as the batch uses it: quoted fields un-escaped before they are
// read as a part; a spreadsheet's file as it saves one (byte-order mark,
// CRLF, a semicolon where the decimal point is a comma, names in its case)
// gives the same designs as the plain file.
TEST(Batch, ReadsASpreadsheetsCsvAsThePlainOne) {
    const std::string plain =
        runCalcWith({"--csv", "--batch", "-"}, "part,wire,inductance,power\nT50-2,24,1000\nT50-8,22,4.7uH,1\n").out;
    for (const std::string& saved : {
             std::string("\xEF\xBB\xBFpart,wire,inductance,power\r\n\"T50-2\",\"24\",\"1000\"\r\nT50-8,22,4.7uH,1\r\n"),
             std::string("part;wire;inductance;power\nT50-2;24;1000\nT50-8;22;4.7uH;1\n"),
             std::string("\xEF\xBB\xBFPart;Wire;Inductance;Power\r\nT50-2;24;1000;\r\n\"T50-8\";\"22\";4.7uH;1\r\n"),
             std::string("PART,AWG,INDUCTANCE,LIST\nT50-2,24,1000,rf\nT50-8,22,4.7uH,power\n"),
             std::string("part;awg;inductance;list\r\nT50-2;24AWG;1000;\r\nT50-8;22;4.7uH;Power"),
             std::string("part,wire,inductance,power,list\nT50-2,24,1000,0,rf\nT50-8,22,4.7uH,1,power\n"),
         }) {
        const CalcOutcome run = runCalcWith({"--csv", "--batch", "-"}, saved);
        EXPECT_EQ(run.status, 0) << saved << run.err;
        EXPECT_EQ(run.out, plain) << saved;
    }

    const CalcOutcome doubled = runCalcWith({"--csv", "--batch", "-"}, "part,wire,inductance\n\"T50-\"\"2\",24,1000\n");
    EXPECT_EQ(doubled.status, 1);
    EXPECT_TRUE(doubled.err.starts_with("kestravo-calc: line 2: part: no mix \"2; mixes: 1, 2, 3,")) << doubled.err;
}

TEST(Batch, RefusesWhatItCannotTellApartLineByLine) {
    const std::string choices = "gauges: 10, 12, 14, … 40 AWG (even)";
    for (const auto& [input, message] : {
             std::pair{"part,wire,inductance\nT50-2,\"2,4\",1000\n", "line 2: wire: '2,4' is not a wire gauge; " + choices},
             // The header's semicolon holds for the file: a comma is then in a field.
             {"part;wire;inductance\nT50-2,24,1000\n", "line 2: wire: empty"},
             {"part;wire;inductance\nT50-2;2,4;1000\n", "line 2: wire: '2,4' is not a wire gauge; " + choices},
             {"part,wire,inductance,list\nT50-2,24,1000,both\n", "line 2: list: 'both' must be rf or power"},
             {"part,wire,inductance,list,power\nT50-8,24,1000,rf,1\n", "line 2: list: rf and power 1 disagree"},
             {"part,wire,inductance,list\nT50-1,24,1000,power\n",
              "line 2: part: mix 1 is not in the power list; power mixes: 2, 8, 18, 26, 28, 33, 40, 52"},
             {"part,wire,awg,inductance\n", "line 1: columns wire and awg are the same column"},
             {"part,awg,inductance,AWG\n", "line 1: column awg is named twice"},
             {"part,wire,inductance,windings\n", "line 1: unknown column 'windings'; columns: part, wire (or awg), "
                                                 "inductance, od, id, height, mu, power, list, turns, freq, vrms, irms"},
         }) {
        const CalcOutcome run = runCalcWith({"--csv", "--batch", "-"}, input);
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_EQ(run.err, "kestravo-calc: " + message + "\n") << input;
    }
}

// What --find and --batch write as CSV reads back as a batch of the same
// designs: the figures' columns are passed over, the list and a custom
// part's dimensions and µ are taken back.
TEST(Batch, TakesBackTheCsvItWritesRecordForRecord) {
    const std::string mixed = "part,wire,inductance,od,id,height,mu,power\n"
                              "T50-2,24,1uH\nT50-8,22,4.7uH,,,,,1\nT50-8,22,4.7uH\nT106-26,18,47uH\n"
                              "CUST-2,20,2.2uH,0.75,0.4,0.25\nT50-CUST,24,1uH,,,,12\n"
                              "CUST-CUST,30,0.1,0.123456,0.0654321,0.1,3.3\n";
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--find", "4.7uH", "--freq", "7", "--csv"},
             {"--find", "1uH", "--wire", "22", "--max-od", "0.8", "--csv"},  // the power list's 2 and 8 too
             {"--batch", "-", "--csv"},
         }) {
        const CalcOutcome written = runCalcWith(args, mixed);
        ASSERT_EQ(written.status, 0) << written.err;
        ASSERT_GT(linesOf(written.out).size(), 3u);
        const CalcOutcome readBack = runCalcWith({"--batch", "-", "--csv"}, written.out);
        EXPECT_EQ(readBack.status, 0) << readBack.err;
        EXPECT_EQ(readBack.out, written.out) << args[0] << " " << args[1];
        // The same with the spreadsheet's semicolons, where no field holds one.
        std::string semicolons = written.out;
        std::replace(semicolons.begin(), semicolons.end(), ',', ';');
        EXPECT_EQ(runCalcWith({"--batch", "-", "--csv"}, semicolons).out, written.out) << args[1];
    }
}

}  // namespace
}  // namespace kestravo::calc::testing
