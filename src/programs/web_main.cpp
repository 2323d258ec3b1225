// The web page's program: the splash screen, whose Y starts the designer in
// the same page, at the design the page keeps (its address's, or the one
// shown at the last visit). The design shown goes back to the page as it
// changes, for its address. When the program ends the page shows its last
// screen dimmed; the next key or click starts it again on a fresh state.
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/browser/browser_backend.h"
#include "platform/runtime/browser_programs.h"
#include "platform/runtime/print_sink.h"
#include "platform/runtime/program_run.h"
#include "shared/design_address.h"
#include "shared/designer_state.h"
#include "splash/splash.h"
#include "ui/kept_design.h"
#include "ui/main_loop.h"
#include "ui/screen_words.h"

namespace pf = kestravo::platform;

namespace {

// The page's downloads: each print job laid out as pages, as the desktop
// lays them out, becomes the PDF the page makes; Print Screen the PNG.
pf::PrintSink pageDownloads() {
    pf::PrintSink sink;
    sink.document = [](const pf::PrintDocument& document) {
        pf::downloadPrintDocument(document);
        return true;
    };
    sink.screenDump = [](const pf::Surface& surface) -> std::optional<std::string> {
        return pf::downloadScreenPicture(surface);
    };
    return sink;
}

// The designer running, while it runs, and the address the page has of it.
kestravo::DesignerState* runningDesigner = nullptr;
std::string addressShown;

// The start design needs no address.
std::string addressOf(const kestravo::DesignInputs& design) {
    const std::string address = kestravo::designAddress(design);
    return address == kestravo::designAddress(kestravo::kStartDesign) ? std::string() : address;
}

void tellPageTheAddress() {
    const std::string address = addressOf(runningDesigner->inputs);
    if (address == addressShown) return;
    addressShown = address;
    pf::keepDesignAddress(address);
}

// The screen in words, one item a line, as the page reads them.
std::string wordsOf(const kestravo::ScreenWords& words) {
    std::string lines = "h\t" + words.heading + "\n";
    if (!words.focus.empty()) lines += "f\t" + words.focus + "\n";
    for (const kestravo::LabelledValue& v : words.figures) lines += "v\t" + v.label + "\t" + v.value + "\n";
    for (const std::string& line : words.text) lines += "t\t" + line + "\n";
    return lines;
}

std::string wordsShown;

// The page's address and its screen-reader view follow what the designer
// shows; the splash has neither.
void tellPageTheScreen(std::string_view screen) {
    if (!runningDesigner) return;
    tellPageTheAddress();
    const std::string words = wordsOf(kestravo::screenInWords(*runningDesigner, screen));
    if (words == wordsShown) return;
    wordsShown = words;
    pf::describeScreen(words);
}

// The designer on a state the page's watcher reads, started at the kept
// design where the page has one the designer can show.
void runPageDesigner() {
    kestravo::DesignerState designer;
    struct Running {
        explicit Running(kestravo::DesignerState& d) { runningDesigner = &d; }
        ~Running() { runningDesigner = nullptr; }
    } running(designer);
    const std::string kept = pf::keptDesignAddress();
    // No address is a line end: the first screen is told whatever it is.
    addressShown = "\n";
    wordsShown.clear();
    const std::optional<kestravo::DesignInputs> design = kestravo::designFromAddress(kept);
    if (design) {
        kestravo::runDesignerAt(designer, *design);
    } else {
        if (!kept.empty()) pf::refuseKeptDesign(kept);
        kestravo::runDesignerOn(designer);
    }
}

}  // namespace

int main() {
    pf::registerInProcessProgram("kestravo", runPageDesigner);
    pf::watchScreens(tellPageTheScreen);
    while (true) {
        std::string failure;
        const int status =
            pf::runWithBackend(pf::makeBrowserBackend, kestravo::splash::runSplash, &failure, pageDownloads());
        pf::showProgramEnded(status, failure);
        pf::waitForRestart();
    }
}
