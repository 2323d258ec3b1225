#include "splash/splash.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/os/program_name.h"
#include "platform/runtime/screen.h"
#include "settings.h"
#include "shared/text_output.h"
#include "splash/logo.h"
#include "splash/toroid_emblem.h"

namespace kestravo::splash {

namespace pf = platform;

namespace {

constexpr int kGridRows = 60;
constexpr int kEmblemX = 320, kEmblemY = 250;
constexpr int kStillSide = 1, kStillFace = 15;  // blue side, white face

constexpr int kWhite = 15, kCyan = 3, kEndColour = 7;
constexpr int kPanelColumn = 9;
constexpr int kBoxColumn = 50;
constexpr int kMarkRow = 32, kMarkColumn = 66;  // one blank after "Y/N"

// About 22 ms between passes, silent.
constexpr float kPassPauseHertz = 30000, kPassPauseTicks = 0.4f;

// From counter values above `above`, a pass shows these colours; later rows
// override earlier ones. Each pair is the colour code of one core material.
struct ColourStep {
    int above;
    EmblemColours colours;
};
constexpr std::array<ColourStep, 18> kColourSteps = {{
    {100, {4, 15}},  {200, {2, 15}},  {300, {6, 6}},   {400, {1, 4}},   {500, {0, 8}},
    {600, {14, 4}},  {700, {2, 4}},   {800, {14, 15}}, {900, {7, 2}},   {1000, {7, 14}},
    {1100, {2, 14}}, {1200, {2, 1}},  {1300, {1, 8}},  {1400, {4, 8}},  {1500, {7, 8}},
    {1600, {14, 8}}, {1700, {15, 8}}, {1800, {12, 8}},
}};
constexpr EmblemColours kFirstColours{1, 15};

void printCredits() {
    printAt(49, 29, settings::creditLine);
    printAt(50, 25, std::string(" send comments to ") + std::string(settings::makerEmail));
}

void printContactPanel() {
    pf::setTextColour(kCyan);
    printAt(29, kPanelColumn, settings::makerName);
    printAt(30, kPanelColumn, settings::makerStreet);
    printAt(31, kPanelColumn, settings::makerCityLine);
    printAt(33, kPanelColumn, "World Wide");
    printAt(34, kPanelColumn, settings::makerPhone);
    printAt(36, kPanelColumn, "FAX");
    printAt(37, kPanelColumn, settings::makerFax);
    printAt(41, kPanelColumn, "INTERNET CONNECTION:");
    printAt(43, kPanelColumn, settings::makerWeb);
    printAt(45, kPanelColumn, std::string("E-MAIL  ") + std::string(settings::makerEmail));
}

void printContinueBox() {
    pf::setTextColour(kWhite);
    printAt(31, kBoxColumn, " ╔════════════════╗ ");
    printAt(32, kBoxColumn, " ║ CONTINUE Y/N   ║ ");
    printAt(33, kBoxColumn, " ╚════════════════╝ ");
}

void drawStillScreen() {
    pf::setGraphicsMode(kGridRows);
    printCredits();
    drawToroidEmblem(kEmblemX, kEmblemY, kStillSide, kStillFace, true);
    drawLogo();
    printContactPanel();
    printContinueBox();
}

// A random colour 0 to n: a random number scaled by n, rounded.
int randomColour(int n) { return static_cast<int>(std::nearbyint(pf::randomNumber() * static_cast<float>(n))); }

// One pass: the pause, the question mark in a random colour 0 to 9 (0 hides
// it), and the emblem redrawn over itself in the counter's colours with a
// random winding. Returns the counter for the next pass.
int animateOnce(int counter) {
    pf::tone(kPassPauseHertz, kPassPauseTicks);
    pf::setTextColour(randomColour(9));
    printAt(kMarkRow, kMarkColumn, "?");
    const EmblemColours colours = emblemColoursFor(counter);
    if (counter > kLastCounter) counter = 1;
    drawToroidEmblem(kEmblemX, kEmblemY, colours.side, colours.face, false);
    return counter + 1;
}

struct AnswerKey {
    pf::KeyPattern on;
    bool yes;
    std::string_view does;  // for the keys offered: the question says it
};

// Exact keys: Y and N typed in either case. Extended keys sharing their
// codes do nothing.
constexpr auto exactly = pf::KeyPattern::exactly;
constexpr std::array<AnswerKey, 4> kAnswerKeys = {{
    {exactly(pf::Key::plain('Y')), true, ""},
    {exactly(pf::Key::plain('y')), true, ""},
    {exactly(pf::Key::plain('N')), false, ""},
    {exactly(pf::Key::plain('n')), false, ""},
}};
constexpr auto kAnswerOffers = pf::keyOffersOf(kAnswerKeys);

// Animates until Y or N; every other key is ignored. True for Y.
bool waitForAnswer() {
    pf::offerKeys("splash", kAnswerOffers.all());
    int counter = 0;
    while (true) {
        if (const AnswerKey* k = pf::findKeyRow(kAnswerKeys, pf::readKey())) return k->yes;
        counter = animateOnce(counter);
    }
}

// Back to text mode and out, with the text colour left light grey. A
// message, when there is one, goes to standard error once the screen is
// cleared.
[[noreturn]] void endSplash(int status, std::string_view message = {}) {
    pf::setTextColour(kEndColour);
    pf::returnToTextMode();
    if (!message.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    pf::endProgram(status);
}

// The shell's exit statuses for a command it could not find, or found and
// could not run.
constexpr int kShellNotFound = 127, kShellCannotRun = 126;
constexpr std::string_view kAnyKeyLine = "Press any key to end.";
// Any key ends; a keyboardless user is offered Enter.
constexpr std::array<pf::KeyOffer, 1> kAnyKeyOffers = {{{pf::Key::plain(pf::kEnter), "end"}}};

// One line of the shell's words, fit to print: tabs become blanks, other
// control characters are left out.
std::string printableLine(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c == '\t')
            out.push_back(' ');
        else if (static_cast<unsigned char>(c) >= 32 && c != 127)
            out.push_back(c);
    }
    return out;
}

// The shell's words on the splash's own screen, where a user who started it
// from the desktop can read them (they stay on standard error too), until
// a key is pressed.
void showShellWords(std::string_view words) {
    pf::setTextColour(kEndColour);
    pf::clearScreen();
    pf::placeCursor(1, 1);
    int rows = 0;
    while (!words.empty() && rows < kGridRows - 3) {
        const std::size_t end = words.find('\n');
        const std::string line = printableLine(words.substr(0, end));
        words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
        if (line.empty() && words.empty()) break;
        pf::printText(line, true);
        rows += 1 + static_cast<int>(line.size()) / 80;
    }
    pf::printText("", true);
    pf::printText(kAnyKeyLine);
    pf::offerKeys("shell words", kAnyKeyOffers);
    while (pf::readKey().isNone()) {
    }
}

// Runs the designer and waits for it; its exit status is the splash's
// (128 + n when a signal n ended it). When the shell itself could not be
// started the run stops with the reason ("Out of memory" or "Illegal
// function call") and the status of a command that could not be started.
// A shell that starts but cannot find or run the designer says so itself;
// its words are shown until a key, and the splash ends as a command that
// could not be started (127).
int launchDesigner() {
    const pf::CommandResult result = pf::runCommand("kestravo");
    if (!result.started) endSplash(kShellNotFound, std::string(pf::programName()) + ": " + result.failure);
    const bool shellRefused = result.exitStatus == kShellNotFound || result.exitStatus == kShellCannotRun;
    if (shellRefused && result.errorOutput.find_first_not_of(" \t\r\n") != std::string::npos) {
        showShellWords(result.errorOutput);
        return kShellNotFound;
    }
    return result.exitStatus;
}

}  // namespace

EmblemColours emblemColoursFor(int counter) {
    if (counter > kLastCounter) return kWrapColours;
    EmblemColours colours = kFirstColours;
    for (const ColourStep& step : kColourSteps)
        if (counter > step.above) colours = step.colours;
    return colours;
}

void runSplash() {
    drawStillScreen();
    endSplash(waitForAnswer() ? launchDesigner() : 0);
}

}  // namespace kestravo::splash
