// kestravo-calc as a WebAssembly module: the page calls it with the command
// line's arguments and standard input and gets what the command line would
// write and its exit status, computed by the same code in memory. It also
// hands the page the data sheet and drafting drawing of one design as page
// descriptions, laid out by the command line's own printing code, for the
// page to draw as PDF (browser_pdf.js), as the designer's page does.
#include <string>
#include <variant>
#include <vector>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "calc/calc_design.h"
#include "calc/design_record.h"
#include "calc/calc_run.h"
#include "calc/command_line.h"
#include "calc/printed_sheet.h"
#include "platform/layout/page_description_json.h"
#include "platform/os/program_name.h"
#include "platform/render/pdf_renderer.h"

namespace {

// The last answer, kept until the next call so the page can read it.
std::string lastAnswer;

// The document the command line's printing code last laid out, kept whole
// (its images' pixels too) until the next one, so that the page can read
// the pixels where the page description names them.
kestravo::platform::PrintDocument laidOut;
bool documentLaidOut = false;

}  // namespace

namespace kestravo::platform {

// The module's PDF renderer, in place of the web build's own
// (pdf_renderer_wasm.cpp, which the linker then leaves out): calc's
// dataSheetPdf and drawingPdf lay their page out and end here, where the
// page description is kept for kestravo_calc_document. The command line's
// --pdf and --drawing are told, as before, that the page makes PDFs.
RenderedPdf renderPdf(const PrintDocument& document) {
    laidOut = document;
    documentLaidOut = true;
    return {"", "PDF documents are made by the web page"};
}

}  // namespace kestravo::platform

// argumentsJson: a JSON array of strings; input: standard input's text.
// Returns {"status": N, "out": "...", "err": "..."} as UTF-8 JSON, valid
// until the next call. Arguments that are not such an array are a usage
// error (status 2), as a command line that cannot be read would be.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestravo_calc_run(const char* argumentsJson, const char* input) {
    kestravo::platform::setProgramName("kestravo-calc");
    nlohmann::json answer;
    std::vector<std::string> args;
    const nlohmann::json parsed = nlohmann::json::parse(argumentsJson ? argumentsJson : "", nullptr, false);
    bool readable = parsed.is_array();
    if (readable)
        for (const nlohmann::json& arg : parsed) {
            if (!arg.is_string()) readable = false;
            else args.push_back(arg.get<std::string>());
        }
    if (!readable) {
        answer = {{"status", 2}, {"out", ""}, {"err", "kestravo-calc: the arguments must be a JSON array of strings\n"}};
    } else {
        kestravo::calc::StringStream out, err;
        kestravo::calc::TextSource in(input ? input : "");
        kestravo::calc::CalcIo io{out, err, in, kestravo::calc::localNow};
        const int status = kestravo::calc::runCalc(args, io);
        answer = {{"status", status}, {"out", out.text}, {"err", err.text}};
    }
    // Output that is not UTF-8 (a typed byte shown back) is replaced, not refused.
    lastAnswer = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return lastAnswer.c_str();
}

// argumentsJson: one design's command line, as for kestravo_calc_run
// (["T50-2", "24", "1uH"], with --power, --turns, --od … as the command
// line takes them); which: "sheet" (the data sheet F9 prints) or "drawing"
// (the drafting drawing's page, dated now, without the screen's keys).
// Returns {"status": 0, "document": PAGE_DESCRIPTION} (the form
// page_description_json.h writes: each image's pixels named by address in
// the module's memory, valid until the next call), or {"status": 1 or 2,
// "err": "kestravo-calc: ...\n"} when the design or the request is refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestravo_calc_document(const char* argumentsJson, const char* which) {
    namespace calc = kestravo::calc;
    const auto refuse = [](int status, const std::string& why) {
        lastAnswer = nlohmann::json{{"status", status}, {"err", "kestravo-calc: " + why + "\n"}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
        return lastAnswer.c_str();
    };
    const std::string kind = which ? which : "";
    if (kind != "sheet" && kind != "drawing") return refuse(2, "the document is sheet or drawing");
    std::vector<std::string> args;
    const nlohmann::json parsed = nlohmann::json::parse(argumentsJson ? argumentsJson : "", nullptr, false);
    if (!parsed.is_array()) return refuse(2, "the arguments must be a JSON array of strings");
    for (const nlohmann::json& arg : parsed) {
        if (!arg.is_string()) return refuse(2, "the arguments must be a JSON array of strings");
        args.push_back(arg.get<std::string>());
    }
    const auto options = calc::parseCommandLine(args);
    if (!options) return refuse(2, options.refusal);
    if (options->mode != calc::Mode::Single) return refuse(2, "a document is made of one design");
    if (options->turns && options->turns->empty()) return refuse(1, "turns: empty, a number is needed");
    // The design's fields as the command line's one design takes them.
    const std::string turns = options->turns.value_or("");
    const calc::DesignFields fields{options->arguments[0],        options->arguments[1],
                                    turns.empty() ? options->arguments[2] : "",
                                    options->od.value_or(""),     options->id.value_or(""),
                                    options->height.value_or(""), options->mu.value_or(""),
                                    options->power,               turns};
    // Either material's part is read as the command line reads it; the
    // sheet and the drawing are the iron-powder designer's, as there.
    const auto record = calc::recordFrom(fields, {});
    if (!record) return refuse(1, record.refusal);
    const auto* iron = std::get_if<calc::IronPowderRecord>(&*record);
    if (!iron)
        return refuse(1, kind + ": " + fields.part + ": the data sheet and the drawing are made for iron-powder cores only");
    documentLaidOut = false;
    if (kind == "sheet") calc::dataSheetPdf(iron->design);
    else calc::drawingPdf(iron->design, calc::localNow());
    if (!documentLaidOut) return refuse(1, kind + ": the document could not be laid out");
    lastAnswer = "{\"status\":0,\"document\":" + kestravo::platform::pageDescriptionJson(laidOut) + "}";
    return lastAnswer.c_str();
}
