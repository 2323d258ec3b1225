// The paper of the page's print jobs: KESTRAVO_PAPER where the host has an
// environment (Node, for the tests); in a browser, Letter where its language
// is that of a Letter country (the United States, Canada, Mexico, the
// Philippines and a few more), A4 everywhere else.
#include <emscripten.h>

#include <cstdlib>

#include "platform/layout/paper_size.h"

EM_JS(int, kestravo_letter_paper, (), {
    const tag = (typeof navigator !== "undefined" && navigator.language) || "";
    return /-(US|CA|MX|PH|CL|CO|VE|GT|CR|PA|DO|PR|SV|NI)$/i.test(tag) ? 1 : 0;
});

namespace kestravo::platform {

PaperSize systemPaperSize() {
    if (const char* setting = std::getenv("KESTRAVO_PAPER"))
        if (const auto paper = paperSizeNamed(setting)) return *paper;
    return *paperSizeNamed(kestravo_letter_paper() ? "letter" : "a4");
}

}  // namespace kestravo::platform
