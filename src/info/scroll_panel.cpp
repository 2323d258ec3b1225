#include "info/scroll_panel.h"

#include <string>

#include "platform/screen.h"

namespace kestravo {

namespace pf = platform;

namespace {

constexpr int kPanelColumn = 18;

std::string repeated(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

void printRow(int row, const std::string& text) {
    pf::placeCursor(row, kPanelColumn);
    pf::printText(text);
}

}  // namespace

void drawScrollPanelFrame() {
    pf::setTextColour(15);
    printRow(4, " ╔" + repeated("═", 42) + "╗ ");
    for (int row = 5; row <= 23; ++row) printRow(row, " ║" + std::string(42, ' ') + "║ ");
    printRow(24, " ╚══╡use ↑↓ keys to scroll. <ESC> to quit╞══╝ ");
    for (int row = 25; row <= 29; ++row) printRow(row, std::string(45, ' '));
}

}  // namespace kestravo
