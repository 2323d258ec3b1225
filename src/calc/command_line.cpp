#include "calc/command_line.h"

#include <array>
#include <cctype>
#include <string_view>

namespace kestravo::calc {

namespace {

using Value = std::optional<std::string> Options::*;

struct ValueOption {
    std::string_view name;
    Value field;
};

constexpr std::array<ValueOption, 9> kValueOptions = {{
    {"--pdf", &Options::pdf},
    {"--drawing", &Options::drawing},
    {"--od", &Options::od},
    {"--id", &Options::id},
    {"--height", &Options::height},
    {"--mu", &Options::mu},
    {"--freq", &Options::freq},
    {"--wire", &Options::wire},
    {"--max-od", &Options::maxOD},
}};

// "-5" and "-.5" are (negative) numbers, refused later as such, not options.
bool looksLikeNumber(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

struct Parser {
    Options options;
    std::optional<Mode> chosenMode;
    std::optional<Form> chosenForm;
    std::string fault;

    bool setMode(Mode mode, std::string_view option) {
        if (chosenMode && *chosenMode != mode) {
            fault = std::string(option) + " cannot be combined with another of --batch, --find, --list";
            return false;
        }
        chosenMode = mode;
        return true;
    }
    bool setForm(Form form, std::string_view option) {
        if (chosenForm && *chosenForm != form) {
            fault = std::string(option) + " cannot be combined with another of --json, --csv, --sheet";
            return false;
        }
        chosenForm = form;
        return true;
    }
    bool takeValue(std::string_view option, const std::string& value) {
        if (option == "--batch") {
            if (!setMode(Mode::Batch, option)) return false;
            options.batchFile = value;
        } else if (option == "--find") {
            if (!setMode(Mode::Find, option)) return false;
            options.findInductance = value;
        } else if (option == "--list") {
            if (!setMode(Mode::List, option)) return false;
            options.listWhat = value;
        } else {
            for (const ValueOption& v : kValueOptions)
                if (v.name == option) options.*(v.field) = value;
        }
        return true;
    }
    static bool takesValue(std::string_view option) {
        if (option == "--batch" || option == "--find" || option == "--list") return true;
        for (const ValueOption& v : kValueOptions)
            if (v.name == option) return true;
        return false;
    }
    bool takeFlag(std::string_view option) {
        if (option == "--json") return setForm(Form::Json, option);
        if (option == "--csv") return setForm(Form::Csv, option);
        if (option == "--sheet") return setForm(Form::Sheet, option);
        if (option == "--power") return options.power = true;
        if (option == "--help") return setMode(Mode::Help, option);
        if (option == "--version") return setMode(Mode::Version, option);
        fault = "unknown option " + std::string(option);
        return false;
    }

    bool read(const std::vector<std::string>& args) {
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (optionsEnded || arg == "-" || !arg.starts_with("-") || looksLikeNumber(arg)) {
                options.arguments.push_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            const std::size_t equals = arg.find('=');
            const std::string option = arg.substr(0, equals);
            if (takesValue(option)) {
                if (equals != std::string::npos) {
                    if (!takeValue(option, arg.substr(equals + 1))) return false;
                } else if (i + 1 < args.size()) {
                    if (!takeValue(option, args[++i])) return false;
                } else {
                    fault = "option " + option + " needs a value";
                    return false;
                }
            } else if (equals != std::string::npos && takesValueless(option)) {
                fault = "option " + option + " takes no value";
                return false;
            } else if (!takeFlag(arg)) {
                return false;
            }
        }
        return true;
    }
    static bool takesValueless(std::string_view option) {
        for (std::string_view flag : {"--json", "--csv", "--sheet", "--power", "--help", "--version"})
            if (flag == option) return true;
        return false;
    }

    // Which options and how many arguments each mode takes.
    bool check() {
        const Mode mode = options.mode;
        if (mode == Mode::Help || mode == Mode::Version) return true;
        const bool single = mode == Mode::Single;
        if (single && options.arguments.size() < 3) {
            static constexpr std::array<std::string_view, 3> kNames = {"PART", "WIRE", "INDUCTANCE"};
            fault = "missing argument " + std::string(kNames[options.arguments.size()]);
            return false;
        }
        const std::size_t allowed = single ? 3 : 0;
        if (options.arguments.size() > allowed) {
            fault = "extra argument " + options.arguments[allowed];
            return false;
        }
        auto refuse = [&](bool given, std::string_view option, std::string_view where) {
            if (given) fault = std::string(option) + " is taken " + std::string(where) + " only";
            return !given;
        };
        const bool find = mode == Mode::Find;
        return refuse(!single && (options.od || options.id || options.height || options.mu || options.power),
                      "--od, --id, --height, --mu or --power", "with PART WIRE INDUCTANCE") &&
               refuse(!find && (options.freq || options.wire || options.maxOD), "--freq, --wire or --max-od",
                      "with --find") &&
               refuse(mode == Mode::List && (options.pdf || options.drawing), "--pdf or --drawing",
                      "for designs") &&
               refuse(mode == Mode::List && options.form == Form::Sheet, "--sheet", "for designs");
    }
};

}  // namespace

Result<Options> parseCommandLine(const std::vector<std::string>& args) {
    Parser parser;
    if (!parser.read(args)) return Result<Options>::refused(parser.fault);
    if (parser.chosenMode) parser.options.mode = *parser.chosenMode;
    if (parser.chosenForm) parser.options.form = *parser.chosenForm;
    if (!parser.check()) return Result<Options>::refused(parser.fault);
    return accepted(parser.options);
}

}  // namespace kestravo::calc
