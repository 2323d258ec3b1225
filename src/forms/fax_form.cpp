#include "forms/fax_form.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/raster/code_page_437.h"
#include "platform/input/keys.h"
#include "platform/runtime/screen.h"
#include "settings.h"
#include "shared/rect.h"
#include "shared/scroll_panel.h"
#include "shared/text_output.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kItems = 9;
constexpr int kItemsPerPage = 4;
constexpr int kPromptColumn = 22;
constexpr int kMenuWidth = 39;
constexpr int kLastEntryColumn = 61;  // the last inside the panel's frame

constexpr int kPromptColour = 15, kHintColour = 12, kNoteColour = 2, kMenuColour = 13, kKeyNameColour = 14;

constexpr std::string_view kPrinterNote[] = {
    " Turn on printer. Set paper. Use near",
    " letter quality option. See menu below.",
    " If form border appear as letters, you",
    " must set your printer to use the",
    " extended ASCII characters. Consult",
    " KESTRAVO manual or your printer manual",
    " for more information.",
};

// A text padded with blanks to a width in characters.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    const std::size_t n = pf::characterCount(text);
    if (n < width) out.append(width - n, ' ');
    return out;
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

void blankRows(int firstRow, int lastRow, int column, int width) {
    for (int row = firstRow; row <= lastRow; ++row) blankCells(row, column, width);
}

void drawEntryPanel() {
    drawScrollPanelFrame();
    printAt(4, 35, kPromptColour, "╡ FAX FORM  ╞");
    printAt(22, 30, kHintColour, "press <ENTER> when done");
    printAt(22, 37, kPromptColour, "ENTER");
}

float askAt(int row, std::string_view prompt) {
    pf::placeCursor(row, kPromptColumn);
    return pf::readNumber(prompt, true, kLastEntryColumn);
}

// Asks for items 1 to 9, four to a page; an empty (or 0) size ends the list.
void enterItems(FaxItems& d) {
    pf::setTextColour(kPromptColour);
    for (int k = 1; k <= kItems; ++k) {
        const int row = 6 + 4 * ((k - 1) % kItemsPerPage);
        const std::string number = std::to_string(k);
        d.size[k] = askAt(row, "ENTER ITEM #" + number + " CORE SIZE   T");
        if (d.size[k] == 0) return;
        d.mix[k] = askAt(row + 1, "ENTER ITEM #" + number + " CORE MIX    -");
        d.quantity[k] = askAt(row + 2, "ENTER ITEM #" + number + " Quantity    -");
        // A new page: the entries' whole fields go with the old one.
        if (k == 4) blankRows(6, 21, 21, kLastEntryColumn - 21 + 1);
        if (k == 8) blankRows(6, 21, 22, kLastEntryColumn - 22 + 1);
    }
}

void showPrintMenu() {
    pf::beep();
    pf::setTextColour(kNoteColour);
    blankRows(6, 9, kPromptColumn, kMenuWidth);
    for (int k = 0; k < 7; ++k) printAt(10 + k, kPromptColumn, padded(kPrinterNote[k], kMenuWidth));
    pf::setTextColour(kMenuColour);
    printAt(18, kPromptColumn, padded("press < > to print", kMenuWidth));
    printAt(19, kPromptColumn, padded("press < > to start over", kMenuWidth));
    printAt(20, kPromptColumn, padded("press <   > to quit", kMenuWidth));
    blankRows(21, 22, kPromptColumn, kMenuWidth);
    pf::setTextColour(kKeyNameColour);
    printAt(18, 29, "P");
    printAt(19, 29, "S");
    printAt(20, 29, "ESC");
}

// The yellow key names a left click stands for, just inside their cells.
constexpr HotZone kMenuZones[] = {
    {{215, 272, 236, 283}, pf::Key::plain('P')},
    {{215, 288, 236, 298}, pf::Key::plain('S')},
    {{215, 305, 250, 315}, pf::Key::plain(pf::kEsc)},
};

// A left click on a yellow key name counts as that key.
pf::Key clickedKey() {
    const pf::MouseState m = pf::readMouseState();
    return m.buttons == 1 ? hotZoneKey(kMenuZones, m.x, m.y) : pf::Key::none();
}

enum class MenuChoice { Print, StartOver, Quit };

struct MenuKey {
    pf::KeyPattern on;
    MenuChoice choice;
    std::string_view does;  // as the menu says it, for the keys offered
};

// Exact keys: the letters typed in either case, and Esc itself. Extended
// keys sharing their codes (Down is 'P') do nothing.
constexpr auto exactly = pf::KeyPattern::exactly;
constexpr std::array<MenuKey, 5> kMenuKeys = {{
    {exactly(pf::Key::plain('P')), MenuChoice::Print, "print"},
    {exactly(pf::Key::plain('p')), MenuChoice::Print, "print"},
    {exactly(pf::Key::plain('S')), MenuChoice::StartOver, "start over"},
    {exactly(pf::Key::plain('s')), MenuChoice::StartOver, "start over"},
    {exactly(pf::Key::plain(pf::kEsc)), MenuChoice::Quit, "quit"},
}};
constexpr auto kMenuOffers = pf::keyOffersOf(kMenuKeys);

// Prints the form as often as asked until S or Esc.
MenuChoice runPrintMenu(const FaxItems& items) {
    pf::offerKeys("fax print menu", kMenuOffers.all());
    while (true) {
        pf::Key key = pf::readKey();
        if (const pf::Key clicked = clickedKey(); !clicked.isNone()) key = clicked;
        const MenuKey* k = pf::findKeyRow(kMenuKeys, key);
        if (!k) continue;
        if (k->choice != MenuChoice::Print) return k->choice;
        printFaxForm(items);
    }
}

// ---- The printed form ----

void emptyLine() { pf::printerText("", true); }

void printLineAndGap(std::string_view text) {
    pf::printerText(text, true);
    emptyLine();
}

// One line of the contact box, 75 characters, with texts at given columns.
struct Placed {
    int column;
    std::string_view text;
};
std::string boxLine(std::initializer_list<Placed> texts) {
    std::string line;
    for (const Placed& p : texts) {
        line = padded(line, static_cast<std::size_t>(p.column - 1));
        line += p.text;
    }
    return padded(line, 75);
}

void printHeader() {
    emptyLine();
    emptyLine();
    printLineAndGap("       TO:  Ferrodynics");
    printLineAndGap("   ATTEN.:  Marketing ");
    printLineAndGap("  SUBJECT:  Request for quotation");
    printLineAndGap(std::string("    FAX #   ") + std::string(settings::vendorFaxDial));
    printLineAndGap("     FROM:  " + std::string(28, '_'));
    printLineAndGap("  COMPANY:  " + std::string(28, '_'));
    printLineAndGap("    PHONE:  " + std::string(16, '_') + " FAX" + std::string(16, '_'));
    printLineAndGap("     DATE: " + pf::dateText() + " ");
    printLineAndGap("     TIME: " + pf::timeText() + " ");
}

// Seven lines of 75 characters sent without line ends: each one starts a
// fresh printer line because it does not fit after the one before.
void printContactBox() {
    using namespace settings;
    pf::printerText(blanks(5) + std::string(69, '_') + " ");
    pf::printerText(blanks(75));
    pf::printerText(boxLine({{6, "Ferrodynics inc."}, {38, "Toll free in USA"}, {57, vendorTollFree}}));
    pf::printerText(boxLine({{6, vendorStreet}, {38, "World wide"}, {57, vendorPhone}}));
    pf::printerText(boxLine({{6, vendorCity}, {38, "Fax"}, {57, vendorFax}}));
    pf::printerText(boxLine({{6, vendorSupplyCode}}));
    pf::printerText(blanks(5) + std::string(70, '_'));
    emptyLine();
}

// The number of item lines: item 1 always, then up to the first size of 0.
int itemCount(const FaxItems& d) {
    int k = 1;
    while (k < kItems && d.size[k + 1] != 0) ++k;
    return k;
}

void printItems(const FaxItems& d) {
    pf::printerText("     WE WOULD LIKE TO REQUEST A QUOTATION WITH PRICE BREAKS OF THE ");
    pf::printerText(padded("     FOLLOWING QUANTITIES OF THE ITEMS LISTED BELOW.", 66));
    emptyLine();
    printLineAndGap("                  CORE                              QUANTITY");
    const int count = itemCount(d);
    for (int k = 1; k <= count; ++k)
        printerUnderTemplate("                T### - ##                         #######",
                             {d.size[k], d.mix[k], d.quantity[k]}, true);
    // Items and the empty lines after them take 26 − k lines in all.
    for (int n = 0; n < 26 - 2 * count; ++n) emptyLine();
    pf::printerText(blanks(50) + "BEST REGARDS", true);
}

}  // namespace

void showFaxFormScreen(DesignerState& designer) {
    while (true) {
        drawEntryPanel();
        enterItems(designer.fax);
        showPrintMenu();
        if (runPrintMenu(designer.fax) == MenuChoice::Quit) break;
    }
    closeScrollPanel(designer);
}

void printFaxForm(const FaxItems& items) {
    pf::beginPrintJob();
    printHeader();
    printContactBox();
    printItems(items);
    pf::printerText("\f", true);
    pf::endPrintJob("fax form");
}

}  // namespace kestravo
