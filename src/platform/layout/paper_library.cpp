#include "platform/layout/paper_library.h"

#include "platform/os/shared_library.h"

namespace kestravo::platform {

namespace {

PaperLibrary openPaper() {
    static SharedLibrary paper(KESTRAVO_PAPER_SONAME);
    PaperLibrary calls;
#define KESTRAVO_FIND_PAPER(name) calls.name = paper.function<decltype(&::name)>(#name);
    KESTRAVO_PAPER_CALLS(KESTRAVO_FIND_PAPER)
#undef KESTRAVO_FIND_PAPER
    calls.failure = paper.failure();
    return calls;
}

}  // namespace

const PaperLibrary& paperLibrary() {
    static const PaperLibrary calls = openPaper();
    return calls;
}

}  // namespace kestravo::platform
