// The system's paper through libpaper, opened at the first job
// (paper_library.h).
#include "platform/layout/paper_size.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/layout/line_printer_layout.h"
#include "platform/layout/paper_library.h"
#include "platform/os/program_name.h"

namespace kestravo::platform {

namespace {

// A sheet that holds the 80 columns with a little to spare, and 30 lines.
bool holdsAPrinterPage(double width, double height) {
    return width >= kPrinterLineColumns * kPrinterColumnWidth + 18.0 &&
           height >= 30 * kPrinterLineHeight + 2 * kPrinterMarginTopBottom;
}

// The names libpaper knows whose sheets hold a printed page, "a4, letter, ...".
std::string knownPaperNames(const PaperLibrary& l) {
    std::string names;
    for (const struct paper* p = l.paperfirst(); p; p = l.papernext(p)) {
        if (!holdsAPrinterPage(l.paperpswidth(p), l.paperpsheight(p))) continue;
        if (!names.empty()) names += ", ";
        names += l.papername(p);
    }
    return names;
}

PaperSize libpaperDefault() {
    const PaperLibrary& l = paperLibrary();
    if (!l.failure.empty()) {
        std::fprintf(stderr, "%s: %s; using A4\n", programName(), l.failure.c_str());
        return *paperSizeNamed("a4");
    }
    l.paperinit();
    char* name = l.systempapername();
    std::string chosen = name ? name : (l.defaultpapername() ? l.defaultpapername() : "a4");
    std::free(name);
    PaperSize paper = paperSizeNamed(chosen).value_or(PaperSize{});
    if (paper.name.empty()) {
        const struct paper* info = l.paperinfo(chosen.c_str());
        if (info && holdsAPrinterPage(l.paperpswidth(info), l.paperpsheight(info))) {
            paper = PaperSize{chosen, l.paperpswidth(info), l.paperpsheight(info)};
        } else {
            if (info)
                std::fprintf(stderr, "%s: paper size \"%s\" does not hold a printed page; using A4\n",
                             programName(), chosen.c_str());
            else
                std::fprintf(stderr, "%s: paper size \"%s\" is unknown; using A4 (known: %s)\n", programName(),
                             chosen.c_str(),
                             knownPaperNames(l).c_str());
            paper = *paperSizeNamed("a4");
        }
    }
    l.paperdone();
    return paper;
}

}  // namespace

PaperSize systemPaperSize() {
    if (const char* setting = std::getenv("KESTRAVO_PAPER"); setting && *setting) {
        if (auto paper = paperSizeNamed(setting)) return *paper;
        std::fprintf(stderr, "%s: KESTRAVO_PAPER=%s is neither a4 nor letter; using the system's paper\n",
                     programName(), setting);
    }
    return libpaperDefault();
}

}  // namespace kestravo::platform
