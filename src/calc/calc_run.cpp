#include "calc/calc_run.h"

#include <filesystem>
#include <memory>

#include "calc/batch.h"
#include "calc/calc_design.h"
#include "calc/command_line.h"
#include "calc/csv.h"
#include "calc/design_output.h"
#include "calc/design_search.h"
#include "calc/ferrite_output.h"
#include "calc/ferrite_search.h"
#include "calc/shortest_float.h"
#include "calc/part_parser.h"
#include "calc/pdf_files.h"
#include "calc/plain_text.h"
#include "calc/printed_sheet.h"
#include "calc/search_table.h"
#include "calc/working_estimates.h"

namespace kestravo::calc {

namespace {

constexpr int kDone = 0, kNotAllDone = 1, kUsageError = 2;
constexpr const char* kProgram = "kestravo-calc";
constexpr const char* kTooLong = "the line is longer than 64 KiB";

// Writes the designs of one run in the chosen form, and their PDF files.
class DesignWriter {
public:
    // many: files go into directories, named after each design's number,
    // which messages give after `numbered` ("line", "design").
    // columns: the estimates every design's record has.
    // ferriteLayout: the run's CSV has the columns of both materials.
    DesignWriter(const Options& options, CalcIo& io, bool many, const char* numbered = "line",
                 EstimateColumns columns = {}, bool ferriteLayout = false)
        : options_(options), io_(io), many_(many), numbered_(numbered), columns_(columns),
          ferriteLayout_(ferriteLayout) {}

    void begin() {
        if (options_.form == Form::Csv)
            io_.out.write((ferriteLayout_ ? ferriteCsvHeader(columns_) : designCsvHeader(columns_)) + "\n");
        if (table()) io_.out.write(choke() ? chokeTableHeading() : searchTableHeading(tableColumns()));
    }

    // number: the batch line or the search result's place; 0 for one design.
    bool write(const Record& record, int number) {
        if (const auto* iron = std::get_if<IronPowderRecord>(&record)) return write(*iron, number);
        return write(std::get<FerriteRecord>(record), number);
    }

private:
    bool write(const IronPowderRecord& r, int number) {
        writeRecord(r);
        bool whole = true;
        if (options_.pdf) whole &= savePdf("pdf", *options_.pdf, dataSheetPdf(r.design), r.design, number);
        if (options_.drawing)
            whole &= savePdf("drawing", *options_.drawing, drawingPdf(r.design, io_.now()), r.design, number);
        ++written_;
        return whole;
    }

    // The data sheet and the drawing are the iron-powder designer's; a
    // ferrite design has neither, nor a place in an iron-powder CSV.
    bool write(const FerriteRecord& r, int number) {
        const std::string where = many_ ? std::string(numbered_) + " " + std::to_string(number) + ": " : "";
        const std::string part(r.design.inputs.part.name);
        if (options_.form == Form::Csv && !ferriteLayout_) {
            tell(where + "part: " + part + " is ferrite; a batch's CSV takes it with --material ferrite or all");
            return false;
        }
        if (options_.form == Form::Sheet) {
            tell(where + "sheet: " + part + ": the data sheet is made for iron-powder cores only");
            return false;
        }
        writeRecord(r);
        ++written_;
        for (const auto& [given, what] : {std::pair{options_.pdf.has_value(), "pdf"},
                                          std::pair{options_.drawing.has_value(), "drawing"}})
            if (given) tell(where + what + ": " + part + ": the data sheet and the drawing are made for iron-powder cores only");
        return !options_.pdf && !options_.drawing;
    }

    void writeRecord(const IronPowderRecord& r) {
        switch (options_.form) {
            case Form::Text:
                if (table()) io_.out.write(searchTableRow(r, tableColumns()));
                else io_.out.write((written_ ? "\n" : "") + designText(r.design, r.estimates));
                break;
            case Form::Json: io_.out.write(designJson(r.design, r.estimates, columns_) + "\n"); break;
            case Form::Csv:
                io_.out.write((ferriteLayout_ ? ironPowderRowInFerriteLayout(r, columns_)
                                              : designCsvRow(r.design, r.estimates, columns_)) +
                              "\n");
                break;
            case Form::Sheet: io_.out.write((written_ ? "\f" : "") + printedText(dataSheetJob(r.design))); break;
        }
    }

    void writeRecord(const FerriteRecord& r) {
        switch (options_.form) {
            case Form::Text:
                if (table()) io_.out.write(choke() ? chokeTableRow(r) : searchTableRow(r, tableColumns()));
                else io_.out.write((written_ ? "\n" : "") + ferriteText(r));
                break;
            case Form::Json: io_.out.write(ferriteJson(r, columns_) + "\n"); break;
            case Form::Csv: io_.out.write(ferriteCsvRow(r, columns_) + "\n"); break;
            case Form::Sheet: break;  // refused above
        }
    }

    void tell(const std::string& message) { io_.err.write(std::string(kProgram) + ": " + message + "\n"); }

    // A search's text form is its table.
    bool table() const {
        return (options_.mode == Mode::Find || options_.mode == Mode::FindChoke) && options_.form == Form::Text;
    }
    bool choke() const { return options_.mode == Mode::FindChoke; }
    SearchTableColumns tableColumns() const { return {columns_.frequency, columns_.drive}; }

    bool savePdf(const char* what, const std::string& target, const PdfFile& pdf, const Design& design, int number) {
        const std::string path =
            many_ ? (std::filesystem::path(target) / batchFileName(number, partName(design))).string() : target;
        std::string failure = pdf.failure;
        if (failure.empty()) failure = many_ ? saveNewFile(path, pdf.bytes) : saveFileWhole(path, pdf.bytes);
        if (failure.empty()) return true;
        // A failure that names the path already is told once with it.
        if (failure.starts_with(path + ": ")) failure.erase(0, path.size() + 2);
        const std::string where = many_ ? std::string(numbered_) + " " + std::to_string(number) + ": " : "";
        tell(where + what + ": " + path + ": " + failure);
        return false;
    }

    const Options& options_;
    CalcIo& io_;
    bool many_;
    const char* numbered_;
    EstimateColumns columns_;
    bool ferriteLayout_;
    int written_ = 0;
};

void tell(CalcIo& io, const std::string& message) { io.err.write(std::string(kProgram) + ": " + message + "\n"); }

// The many-designs modes write into directories that must be there.
bool directoriesThere(const Options& options, CalcIo& io) {
    for (const auto* target : {&options.pdf, &options.drawing}) {
        if (!*target || std::filesystem::is_directory(**target)) continue;
        tell(io, (target == &options.pdf ? "pdf: " : "drawing: ") + **target + " is not a directory");
        return false;
    }
    return true;
}

// An option given empty is refused as empty, not taken as absent (told).
bool noOptionEmpty(const Options& options, CalcIo& io) {
    for (const auto& [given, name] :
         {std::pair{&options.od, "od"}, std::pair{&options.id, "id"}, std::pair{&options.height, "height"},
          std::pair{&options.mu, "mu"}, std::pair{&options.turns, "turns"}, std::pair{&options.freq, "freq"},
          std::pair{&options.vrms, "vrms"}, std::pair{&options.irms, "irms"},
          std::pair{&options.maxRise, "max-rise"}})
        if (*given && (*given)->empty()) {
            tell(io, std::string(name) + ": empty, a number is needed");
            return false;
        }
    return true;
}

EstimateFields estimateFieldsOf(const Options& options) {
    return {options.freq.value_or(""), options.vrms.value_or(""), options.irms.value_or(""),
            options.maxRise.value_or("")};
}

// The material a search or a batch is asked for; iron powder unless told.
Result<Material> materialNamed(const std::optional<std::string>& text) {
    if (!text || *text == "iron") return accepted(Material::IronPowder);
    if (*text == "ferrite") return accepted(Material::Ferrite);
    if (*text == "all") return accepted(Material::All);
    return Result<Material>::refused("material: no material " + quotedInput(*text) + "; materials: iron, ferrite, all");
}

int runSingle(const Options& options, CalcIo& io) {
    if (!noOptionEmpty(options, io)) return kNotAllDone;
    const std::string turns = options.turns.value_or("");
    const DesignFields fields{options.arguments[0],      options.arguments[1],
                              turns.empty() ? options.arguments[2] : "",
                              options.od.value_or(""),   options.id.value_or(""),
                              options.height.value_or(""), options.mu.value_or(""),
                              options.power,             turns};
    const auto request = estimateRequestFrom(estimateFieldsOf(options));
    const auto record = recordFrom(fields, request ? *request : EstimateRequest{});
    if (!record || !request) {
        tell(io, record ? request.refusal : record.refusal);
        return kNotAllDone;
    }
    const EstimateColumns columns{options.turns.has_value(), options.freq.has_value(),
                                  options.vrms || options.irms};
    DesignWriter writer(options, io, false, "line", columns, std::holds_alternative<FerriteRecord>(*record));
    writer.begin();
    return writer.write(*record, 0) ? kDone : kNotAllDone;
}

// The batch's source, a file kept open in `opened`; nothing when it
// cannot be opened (told).
ByteSource* batchSource(const Options& options, CalcIo& io, std::unique_ptr<ByteSource>& opened) {
    if (options.batchFile == "-") return &io.in;
    std::string failure;
    opened = openFileSource(options.batchFile, failure);
    if (!opened) tell(io, shownInput(options.batchFile, kShownPathCharacters) + ": " + failure);
    return opened.get();
}

std::string sourceName(const Options& options) {
    return options.batchFile == "-" ? "standard input" : shownInput(options.batchFile, kShownPathCharacters);
}

// The header, read from the first line; nothing when it is unusable (told).
std::optional<BatchHeader> batchHeader(CsvLineReader& reader, const Options& options, CalcIo& io) {
    const auto line = reader.next();
    std::string refusal;
    if (!line && !reader.failure().empty()) {
        tell(io, sourceName(options) + ": " + reader.failure());
        return std::nullopt;
    }
    if (!line) refusal = "no header line; it needs part, wire, inductance";
    else if (line->tooLong) refusal = kTooLong;
    else if (auto header = readBatchHeader(line->text)) return *header;
    else refusal = header.refusal;
    tell(io, "line 1: " + refusal);
    return std::nullopt;
}

// Each line is read, computed and written before the next is read; what
// is written goes out before the reader waits for more input.
int runBatch(const Options& options, CalcIo& io) {
    if (!directoriesThere(options, io)) return kNotAllDone;
    // A rise limit that no line could take is told once.
    const std::string maxRise = options.maxRise.value_or("");
    if (options.maxRise) {
        const auto limit = estimateRequestFrom({"", "", "", maxRise});
        if (maxRise.empty() || !limit) {
            tell(io, maxRise.empty() ? "max-rise: empty, a number is needed" : limit.refusal);
            return kNotAllDone;
        }
    }
    if (const auto material = materialNamed(options.material); !material) {
        tell(io, material.refusal);
        return kNotAllDone;
    }
    std::unique_ptr<ByteSource> opened;
    ByteSource* source = batchSource(options, io, opened);
    if (!source) return kNotAllDone;
    CsvLineReader reader(*source, [&] { io.out.flush(); });
    const auto header = batchHeader(reader, options, io);
    if (!header) return kNotAllDone;
    int status = kDone, number = 1;
    DesignWriter writer(options, io, true, "line", header->estimates(), options.material.has_value());
    writer.begin();
    while (!io.out.stopped()) {
        const auto line = reader.next();
        if (!line) break;
        ++number;
        if (!line->tooLong && isBlankLine(line->text)) continue;
        const BatchLine read =
            line->tooLong ? BatchLine{number, {}, kTooLong} : readBatchLine(*header, line->text, number, maxRise);
        if (!read.refusal.empty()) {
            tell(io, "line " + std::to_string(number) + ": " + read.refusal);
            status = kNotAllDone;
        } else if (!writer.write(read.record, number)) {
            status = kNotAllDone;
        }
    }
    if (!reader.failure().empty()) {
        tell(io, sourceName(options) + ": " + reader.failure());
        status = kNotAllDone;
    }
    return status;
}

// A value of an option, read by its reader, or the refusal told.
template <typename Reader>
auto optionValue(CalcIo& io, const char* name, const std::optional<std::string>& text, Reader reader, bool& ok) {
    using T = typename decltype(reader(std::string_view{}))::value_type;
    std::optional<T> value;
    if (!text || !ok) return value;
    const auto read = reader(*text);
    if (read) value = *read;
    else {
        tell(io, std::string(name) + ": " + read.refusal);
        ok = false;
    }
    return value;
}

// A frequency range ("3.5-30") is the choke search's only.
bool isFrequencyRange(std::string_view text) {
    const std::string_view t = trimmed(text, kWhiteSpace);
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i] == '-' && t[i - 1] != 'e' && t[i - 1] != 'E') return true;
    return false;
}

// The search's query from the options; nothing when a value is refused (told).
std::optional<SearchQuery> searchQuery(const Options& options, CalcIo& io) {
    bool ok = noOptionEmpty(options, io);
    const auto inductance = optionValue(io, "inductance", std::optional(options.findInductance), parseInductance, ok);
    const auto wire = optionValue(io, "wire", options.wire, parseWire, ok);
    const auto maxOD = optionValue(io, "max-od", options.maxOD, parsePositive, ok);
    const auto order = optionValue(io, "sort", options.sort, searchOrderNamed, ok);
    if (!ok) return std::nullopt;
    if (options.freq && isFrequencyRange(*options.freq)) {
        tell(io, "freq: a range is taken with --find-choke only");
        return std::nullopt;
    }
    const auto request = estimateRequestFrom(estimateFieldsOf(options));
    if (!request) {
        tell(io, request.refusal);
        return std::nullopt;
    }
    if (order == SearchOrder::Q && !request->frequencyHz) {
        tell(io, "sort: q needs freq");
        return std::nullopt;
    }
    return SearchQuery{*inductance, wire, maxOD, *request, order};
}

// Writes what a search found, or says that it found nothing.
template <typename Records>
int writeFound(const Records& found, DesignWriter& writer, CalcIo& io, const std::string& none) {
    if (found.empty()) {
        tell(io, none);
        return kNotAllDone;
    }
    int status = kDone, number = 0;
    writer.begin();
    for (const auto& record : found) {
        if (io.out.stopped()) break;
        if (!writer.write(Record(record), ++number)) status = kNotAllDone;
    }
    return status;
}

int runFind(const Options& options, CalcIo& io) {
    const auto query = searchQuery(options, io);
    const auto material = materialNamed(options.material);
    if (query && !material) tell(io, material.refusal);
    if (!query || !material || !directoriesThere(options, io)) return kNotAllDone;
    DesignWriter writer(options, io, true, "design", {false, options.freq.has_value(), options.vrms || options.irms},
                        *material != Material::IronPowder);
    return writeFound(findRecords(*query, *material), writer, io, "no catalogue design fits");
}

// The choke search's frequency: one, or a range LOW-HIGH (MHz), each end
// refused as a single frequency would be; nothing when refused (told).
std::optional<std::pair<double, double>> chokeFrequencies(const std::string& text, CalcIo& io) {
    const std::string_view t = trimmed(text, kWhiteSpace);
    std::string low(t), high(t);
    if (isFrequencyRange(t)) {
        std::size_t dash = 1;
        while (!(t[dash] == '-' && t[dash - 1] != 'e' && t[dash - 1] != 'E')) ++dash;
        low = std::string(t.substr(0, dash));
        high = std::string(t.substr(dash + 1));
    }
    const auto lowRequest = estimateRequestFrom({low, "", "", ""});
    const auto highRequest = estimateRequestFrom({high, "", "", ""});
    if (!lowRequest || !highRequest) {
        tell(io, lowRequest ? highRequest.refusal : lowRequest.refusal);
        return std::nullopt;
    }
    if (!(*lowRequest->frequencyHz <= *highRequest->frequencyHz)) {
        tell(io, "freq: " + quotedInput(t) + ": the range's low end must not be above its high end");
        return std::nullopt;
    }
    return std::pair{*lowRequest->frequencyHz, *highRequest->frequencyHz};
}

int runFindChoke(const Options& options, CalcIo& io) {
    bool ok = noOptionEmpty(options, io);
    const auto ohms = optionValue(io, "impedance", std::optional(options.chokeImpedance), parsePositive, ok);
    const auto wire = optionValue(io, "wire", options.wire, parseWire, ok);
    const auto maxOD = optionValue(io, "max-od", options.maxOD, parsePositive, ok);
    const auto order = optionValue(io, "sort", options.sort, searchOrderNamed, ok);
    if (!ok) return kNotAllDone;
    if (order == SearchOrder::Q) {
        tell(io, "sort: chokes are ordered by od, resistance or turns");
        return kNotAllDone;
    }
    if (options.material && *options.material != "ferrite") {
        tell(io, "material: chokes are searched among the ferrite parts only (--material ferrite)");
        return kNotAllDone;
    }
    const auto range = chokeFrequencies(*options.freq, io);
    if (!range) return kNotAllDone;
    DesignWriter writer(options, io, true, "design", {false, true, false}, true);
    const ChokeQuery query{*ohms, range->first, range->second, wire, maxOD, order.value_or(SearchOrder::OD)};
    return writeFound(findChokes(query), writer, io, "no ferrite part reaches " + shortestFloat(*ohms) + " Ω");
}

// The command line has checked the catalogue's name.
int runList(const Options& options, CalcIo& io) {
    io.out.write(catalogueListing(options.listWhat, options.form).value_or(""));
    return kDone;
}

int runMode(const Options& options, CalcIo& io) {
    switch (options.mode) {
        case Mode::Help: io.out.write(usageText()); return kDone;
        case Mode::Version: io.out.write(versionText()); return kDone;
        case Mode::Batch: return runBatch(options, io);
        case Mode::Find: return runFind(options, io);
        case Mode::FindChoke: return runFindChoke(options, io);
        case Mode::List: return runList(options, io);
        case Mode::Single: break;
    }
    return runSingle(options, io);
}

}  // namespace

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string versionText() { return std::string(kProgram) + " " + KESTRAVO_VERSION + "\n"; }

std::string usageText() {
    return "Usage: kestravo-calc [FORM] [FILES] PART WIRE INDUCTANCE [ESTIMATES]\n"
           "       kestravo-calc [FORM] [FILES] PART WIRE --turns N [ESTIMATES]\n"
           "       kestravo-calc [FORM] [FILES] --batch FILE\n"
           "       kestravo-calc [FORM] [FILES] --find INDUCTANCE [ESTIMATES] [--wire G] [--max-od IN] [--sort KEY]\n"
           "       kestravo-calc [FORM] --find-choke OHMS --freq MHZ|LOW-HIGH [--wire G] [--max-od IN] [--sort KEY]\n"
           "       kestravo-calc [FORM] --list sizes|mixes|wires|parts\n"
           "Computes iron-powder toroid inductors with the designer's own model, and Fair-Rite ferrite ones.\n"
           "\n"
           "  PART         size and mix as on the core's label: T50-2, T106-26, T5-0;\n"
           "               CUST-MIX with --od, --id, --height; SIZE-CUST with --mu;\n"
           "               a ferrite part: FT37-43, FT240-61 (--list parts)\n"
           "  WIRE         an even gauge 10 to 40: 24 or 24AWG\n"
           "  INDUCTANCE   nH, or with a unit: 1000, 1uH, 4.7µH, 2mH\n"
           "  --power      mixes 2 and 8 from the power list (else the RF list)\n"
           "  --od IN --id IN --height IN   the custom core's dimensions, inches\n"
           "  --mu N       the custom mix's permeability\n"
           "  --turns N    the inductance N turns wind (N may be fractional), in place of INDUCTANCE\n"
           "ESTIMATES (at the working frequency; winding capacitance, proximity effect and leads not counted):\n"
           "  --freq MHZ   reactance, skin depth, AC and core-loss resistance, µ and L at f, Q\n"
           "  --vrms V | --irms A   with --freq: flux density, core and copper loss, temperature rise\n"
           "  --max-rise C the rise warned of (default 40 °C)\n"
           "FORM (default: aligned name, value and unit lines):\n"
           "  --json       one JSON object per design (JSON Lines)\n"
           "  --csv        a header line and one row per design\n"
           "  --sheet      the data sheet's text as it prints\n"
           "FILES:\n"
           "  --pdf FILE      also the data sheet as PDF (a directory for --batch, --find)\n"
           "  --drawing FILE  also the drafting drawing as PDF (the same)\n"
           "  --batch FILE    CSV (- for standard input), ',' or ';' as its header has them:\n"
           "                  part,wire,inductance[,od,id,height,mu,power,list]; --csv output reads back;\n"
           "                  turns in place of inductance; freq, vrms, irms for the estimates\n"
           "  --find L        every catalogue design for L that winds in one layer by both AL values;\n"
           "                  with --freq only mixes whose range holds it, with a drive only designs\n"
           "                  within the rise; a table in the text form\n"
           "  --sort KEY      q (the default with --freq), od (without), resistance or turns\n"
           "  --material M    iron (the default), ferrite or all: the parts --find searches and\n"
           "                  the CSV columns of --batch (ferrite or all: both materials' columns)\n"
           "  --find-choke Z  the fewest turns of each ferrite part and gauge, in one layer, whose\n"
           "                  impedance reaches Z ohms at --freq, or over a range LOW-HIGH\n"
           "  --help, --version\n"
           "Exit status: 0 done, 1 a design, line or file could not be done, 2 usage error.\n"
           "Paper: KESTRAVO_PAPER=a4|letter, else the system's (libpaper).\n";
}

int runCalc(const std::vector<std::string>& args, CalcIo& io) {
    const auto options = parseCommandLine(args);
    if (!options) {
        tell(io, options.refusal + "; see " + kProgram + " --help");
        io.err.flush();
        return kUsageError;
    }
    int status = runMode(*options, io);
    io.out.flush();
    if (!io.out.failure().empty()) {
        tell(io, "standard output: " + io.out.failure());
        status = kNotAllDone;
    }
    io.err.flush();
    return status;
}

}  // namespace kestravo::calc
