// libpaper, opened at the first print job laid out on the system's paper
// rather than when the program starts (platform/os/shared_library.h): the
// calls the paper size makes, as pointers of the library's own types.
#pragma once

#include <paper.h>

#include <string>

#define KESTRAVO_PAPER_CALLS(CALL) \
    CALL(defaultpapername)         \
    CALL(paperdone)                \
    CALL(paperfirst)               \
    CALL(paperinfo)                \
    CALL(paperinit)                \
    CALL(papername)                \
    CALL(papernext)                \
    CALL(paperpsheight)            \
    CALL(paperpswidth)             \
    CALL(systempapername)

namespace kestravo::platform {

struct PaperLibrary {
#define KESTRAVO_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
    KESTRAVO_PAPER_CALLS(KESTRAVO_LIBRARY_MEMBER)
#undef KESTRAVO_LIBRARY_MEMBER
    std::string failure;  // "" when every call was found
};

// The library, opened at the first call and kept.
const PaperLibrary& paperLibrary();

}  // namespace kestravo::platform
