#include "platform/runtime/program_arguments.h"

#include <string>

#include "platform/os/program_name.h"

namespace kestravo::platform {

namespace {

void printText(std::FILE* to, std::string_view text) { std::fwrite(text.data(), 1, text.size(), to); }

void printHelp(std::FILE* out, const ProgramAbout& about) {
    const std::string usage = "Usage: " + std::string(about.name) + " [--help | --version]\n";
    printText(out, usage);
    printText(out, about.summary);
    printText(out, "\n\n");
    printText(out, about.details);
    printText(out,
              "\n"
              "  --help     show this text and end\n"
              "  --version  show the version and end\n");
}

void printVersion(std::FILE* out, const ProgramAbout& about) {
    printText(out, std::string(about.name) + " " + std::string(about.version) + "\n");
}

}  // namespace

std::optional<int> answerArguments(int argc, const char* const* argv, const ProgramAbout& about, std::FILE* out,
                                   std::FILE* err) {
    setProgramName(about.name);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            printHelp(out, about);
            std::fflush(out);
            return 0;
        }
        if (argument == "--version") {
            printVersion(out, about);
            std::fflush(out);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i)
        std::fprintf(err, "%s: argument \"%s\" ignored (see --help)\n", programName(), argv[i]);
    return std::nullopt;
}

}  // namespace kestravo::platform
