// --help and --version are answered and end the program; anything else is
// ignored, said so on standard error, and the program runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/program_name.h"
#include "platform/runtime/program_arguments.h"

namespace pf = kestravo::platform;

namespace {

constexpr pf::ProgramAbout kAbout{"kestravo-test", "9.8.7", "Test a program's arguments.", "One line of details.\n"};

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

std::string contentsOf(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

Answer answer(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kestravo-test");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const auto status = pf::answerArguments(static_cast<int>(arguments.size()), arguments.data(), kAbout, out, err);
    pf::setProgramName("kestravo");
    return {status, contentsOf(out), contentsOf(err)};
}

const std::string kHelp =
    "Usage: kestravo-test [--help | --version]\n"
    "Test a program's arguments.\n"
    "\n"
    "One line of details.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

}  // namespace

TEST(ProgramArguments, HelpAndVersionEndTheProgramOthersAreIgnored) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        std::optional<int> status;
        std::string out, err;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt, "", ""},
        {"help", {"--help"}, 0, kHelp, ""},
        {"version", {"--version"}, 0, "kestravo-test 9.8.7\n", ""},
        {"help first of two", {"--help", "--version"}, 0, kHelp, ""},
        {"version after another", {"-x", "--version"}, 0, "kestravo-test 9.8.7\n", ""},
        {"other", {"-x"}, std::nullopt, "", "kestravo-test: argument \"-x\" ignored (see --help)\n"},
        {"two others",
         {"design.txt", "--helpme"},
         std::nullopt,
         "",
         "kestravo-test: argument \"design.txt\" ignored (see --help)\n"
         "kestravo-test: argument \"--helpme\" ignored (see --help)\n"},
        {"a single dash", {"-"}, std::nullopt, "", "kestravo-test: argument \"-\" ignored (see --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = answer(c.arguments);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.out, c.out);
        EXPECT_EQ(a.err, c.err);
    }
}

TEST(ProgramArguments, TheProgramsNameStartsItsMessages) {
    std::vector<const char*> arguments = {"whatever-argv0-says"};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    pf::answerArguments(1, arguments.data(), kAbout, out, err);
    EXPECT_STREQ(pf::programName(), "kestravo-test");
    pf::setProgramName("kestravo");
    EXPECT_STREQ(pf::programName(), "kestravo");
    std::fclose(out);
    std::fclose(err);
}
