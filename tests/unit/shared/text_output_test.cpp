// Figures on the screen: a figure too wide for what is left of its row is
// cut at column 80 and never runs on into the next row, while plain text
// keeps the grid's rule of going on at the next row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "unit/screen_test.h"
#include "shared/text_output.h"

namespace kestravo {
namespace {

namespace pf = platform;

class FigureOutput : public testing::ScreenTest {};

struct FigureCase {
    const char* name;
    int column;
    const char* templ;  // empty: free format
    float value;
    const char* shown;  // what the cells from `column` to 80 read
};

TEST_F(FigureOutput, AFigureIsCutAtColumn80AndTheNextRowKeepsItsText) {
    const FigureCase cases[] = {
        {"free format that fits", 70, "", 1.5f, " 1.5       "},
        {"free format cut", 76, "", 1.234567e30f, " 1.23"},
        {"template overflow cut", 74, "####.###", 1e38f, "%100.00"},
        {"template cut after a two-byte literal", 76, "##.#°°°", 12.5f, "12.5°"},
        {"template with a literal that fits", 73, "##.#°", 12.5f, "12.5°   "},
        {"nothing left on the row", 81, "", 7.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::setGraphicsMode(30);
        printAt(11, 1, "TURNS");
        pf::placeCursor(10, std::min(c.column, 80));
        if (c.column > 80) pf::printText("x");  // cursor now stands past column 80
        if (*c.templ) {
            printUnderTemplate(c.templ, {c.value});
        } else {
            printNumber(c.value);
        }
        const int from = std::min(c.column, 80);
        if (c.column <= 80) {
            EXPECT_EQ(pf::cellText(10, from, 81 - from), c.shown);
        }
        EXPECT_EQ(pf::cellText(11, 1, 5), "TURNS");
    }
}

TEST_F(FigureOutput, PlacedTextStaysOnItsRowWhilePlainTextGoesOnAtTheNextRow) {
    printAt(11, 1, "TURNS");
    printAt(10, 75, "Permeability");
    EXPECT_EQ(pf::cellText(10, 75, 6), "Permea");
    EXPECT_EQ(pf::cellText(11, 1, 5), "TURNS");
    pf::placeCursor(10, 79);
    pf::printText("xyz");
    EXPECT_EQ(pf::cellText(11, 1, 5), "zURNS");
}

}  // namespace
}  // namespace kestravo
