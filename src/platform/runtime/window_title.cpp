// Outcomes in the window title, and failures on standard error.
#include "platform/runtime/window_title.h"

#include <cstdio>

#include "platform/os/program_name.h"
#include "platform/runtime/screen.h"

namespace kestravo::platform {

std::string outcomeTitle(std::string_view text) {
    std::string title(kWindowTitle);
    title += " \u2014 ";
    title += text;
    return title;
}

void showOutcome(std::string_view text) { backend().setTitle(outcomeTitle(text), kOutcomeSeconds); }

void showFailure(std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", programName(), static_cast<int>(text.size()), text.data());
    showOutcome(text);
}

}  // namespace kestravo::platform
