// kestravo-calc as a WebAssembly module: the page calls it with the command
// line's arguments and standard input and gets what the command line would
// write and its exit status, computed by the same code in memory.
#include <string>
#include <vector>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "calc/calc_run.h"
#include "platform/os/program_name.h"

namespace {

// The last answer, kept until the next call so the page can read it.
std::string lastAnswer;

}  // namespace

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
