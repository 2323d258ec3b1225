// A program's command line. It takes no arguments but the two every program
// answers: --help (what it is and how it is used) and --version, both on
// standard output, after which the program ends with status 0 without
// opening a window. Any other argument is ignored, and standard error says so.
//
//   int main(int argc, char** argv) {
//       if (const auto answered = pf::answerArguments(argc, argv, kAbout, stdout, stderr)) return *answered;
//       ...
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace kestravo::platform {

struct ProgramAbout {
    std::string_view name;     // "kestravo-splash"; also the start of its messages
    std::string_view version;  // "1.0.2"
    std::string_view summary;  // one line: what the program is
    std::string_view details;  // the lines after the usage line, each ending in "\n"
};

// Sets the program's name for its messages, then answers the arguments:
// the exit status when the program is to end now, nothing when it is to run.
std::optional<int> answerArguments(int argc, const char* const* argv, const ProgramAbout& about, std::FILE* out,
                                   std::FILE* err);

}  // namespace kestravo::platform
