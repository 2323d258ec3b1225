#include "calc/command_line.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "calc/plain_text.h"

namespace kestravo::calc {

namespace {

using Value = std::optional<std::string> Options::*;

struct ValueOption {
    std::string_view name;
    Value field;
};

constexpr std::array<ValueOption, 15> kValueOptions = {{
    {"--pdf", &Options::pdf},
    {"--drawing", &Options::drawing},
    {"--od", &Options::od},
    {"--id", &Options::id},
    {"--height", &Options::height},
    {"--mu", &Options::mu},
    {"--freq", &Options::freq},
    {"--wire", &Options::wire},
    {"--max-od", &Options::maxOD},
    {"--sort", &Options::sort},
    {"--material", &Options::material},
    {"--turns", &Options::turns},
    {"--vrms", &Options::vrms},
    {"--irms", &Options::irms},
    {"--max-rise", &Options::maxRise},
}};

// "-5" and "-.5" are (negative) numbers, refused later as such, not options.
bool looksLikeNumber(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

// "-" is standard input, not an option.
bool isOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-' && !looksLikeNumber(arg); }

// Two outputs in one file (or directory) would leave only the one written
// last: the same path once normalised, or the same file where it exists.
bool sameTarget(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code error;
    auto normal = [&](const std::string& path) {
        fs::path p = fs::absolute(path, error).lexically_normal();
        return p.has_filename() ? p : p.parent_path();
    };
    if (normal(a) == normal(b)) return true;
    return fs::equivalent(a, b, error) && !error;
}

struct Parser {
    Options options;
    std::optional<Mode> chosenMode;
    std::optional<Form> chosenForm;
    std::string fault;

    bool setMode(Mode mode, std::string_view option) {
        if (chosenMode && *chosenMode != mode) {
            fault = std::string(option) + " cannot be combined with another of --batch, --find, --find-choke, --list";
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
        } else if (option == "--find-choke") {
            if (!setMode(Mode::FindChoke, option)) return false;
            options.chokeImpedance = value;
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
        if (option == "--batch" || option == "--find" || option == "--find-choke" || option == "--list") return true;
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
        fault = "unknown option " + shownInput(option);
        return false;
    }

    bool read(const std::vector<std::string>& args) {
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (optionsEnded || !isOption(arg)) {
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
                } else if (i + 1 < args.size() && !isOption(args[i + 1])) {
                    if (!takeValue(option, args[++i])) return false;
                } else {
                    // A value that looks like an option is given as --pdf=--name.
                    fault = "option " + shownInput(option) + " needs a value";
                    return false;
                }
            } else if (equals != std::string::npos && takesValueless(option)) {
                fault = "option " + shownInput(option) + " takes no value";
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
        // --turns stands in for the inductance.
        const std::size_t wanted = options.turns ? 2 : 3;
        if (single && options.arguments.size() < wanted) {
            static constexpr std::array<std::string_view, 3> kNames = {"PART", "WIRE", "INDUCTANCE"};
            fault = "missing argument " + std::string(kNames[options.arguments.size()]);
            return false;
        }
        const std::size_t allowed = single ? wanted : 0;
        if (options.arguments.size() > allowed) {
            fault = "extra argument " + shownInput(options.arguments[allowed]);
            return false;
        }
        auto refuse = [&](bool given, std::string_view option, std::string_view where) {
            if (given) fault = std::string(option) + " is taken " + std::string(where) + " only";
            return !given;
        };
        const bool choke = mode == Mode::FindChoke;
        const bool find = mode == Mode::Find || choke;
        return refuse(!single && (options.od || options.id || options.height || options.mu || options.power),
                      "--od, --id, --height, --mu or --power", "with PART WIRE INDUCTANCE") &&
               refuse(!find && (options.wire || options.maxOD || options.sort), "--wire, --max-od or --sort",
                      "with --find") &&
               refuse(!single && !find && (options.freq || options.vrms || options.irms), "--freq, --vrms or --irms",
                      "with PART WIRE INDUCTANCE, --find or --find-choke") &&
               refuse(!single && options.turns, "--turns", "with PART WIRE") &&
               refuse(!find && mode != Mode::Batch && options.material, "--material",
                      "with --find, --find-choke or --batch") &&
               refuse(choke && (options.vrms || options.irms || options.maxRise), "--vrms, --irms or --max-rise",
                      "with PART WIRE INDUCTANCE or --find") &&
               refuse(choke && (options.pdf || options.drawing), "--pdf or --drawing", "for iron-powder designs") &&
               chokeFrequencyGiven() &&
               refuse(mode == Mode::List && options.maxRise, "--max-rise",
                      "with PART WIRE INDUCTANCE, --batch or --find") &&
               driveAsked() &&
               refuse(mode == Mode::List && (options.pdf || options.drawing), "--pdf or --drawing",
                      "for designs") &&
               refuse(mode == Mode::List && options.form == Form::Sheet, "--sheet", "for designs") &&
               catalogueNamed() && outputsApart();
    }
    // A drive is one of volts and amps at a frequency; a rise limit is for a drive.
    bool driveAsked() {
        if (options.mode != Mode::Single && options.mode != Mode::Find) return true;
        if (options.vrms && options.irms) fault = "--vrms cannot be combined with --irms";
        else if ((options.vrms || options.irms) && !options.freq) fault = "--vrms or --irms needs --freq";
        else if (options.maxRise && !options.vrms && !options.irms) fault = "--max-rise needs --vrms or --irms";
        return fault.empty();
    }
    bool chokeFrequencyGiven() {
        if (options.mode == Mode::FindChoke && !options.freq) fault = "--find-choke needs --freq";
        return fault.empty();
    }
    bool catalogueNamed() {
        if (options.mode != Mode::List || isCatalogue(options.listWhat)) return true;
        fault = "no catalogue " + shownInput(options.listWhat) + "; catalogues: sizes, mixes, wires, parts";
        return false;
    }
    bool outputsApart() {
        if (!options.pdf || !options.drawing || !sameTarget(*options.pdf, *options.drawing)) return true;
        fault = "--pdf and --drawing both name " + shownInput(*options.drawing, kShownPathCharacters) +
                "; each needs its own";
        return false;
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
