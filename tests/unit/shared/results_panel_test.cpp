// The results panel, the part name, the dimension figures and the wire list
// as the designer shows them.
#include <cmath>
#include <string>

#include "model/core_catalogue.h"
#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

using ResultsPanelTest = DesignerTest;

struct Line {
    int row, column;
    std::string text;
};

void expectLines(std::initializer_list<Line> lines) {
    for (const Line& l : lines) EXPECT_EQ(cellsFor(l.row, l.column, l.text), l.text) << "row " << l.row;
}

TEST_F(ResultsPanelTest, StartDesignIsShownBeforeAnyKey) {
    runDesigner();
    expectLines({
        {4, 62, "    T5-1  toroid  "},
        {5, 25, "INDUCTANCE nH   400 "},
        {6, 31, "TURNS =      2.3  360°"},
        {7, 31, "TURNS =      2.2  200°"},
        {9, 24, "ƒ range in MHz   =   0.15 to 3.00"},
        {10, 24, "BASIC IRON COMP. =  Carbonyl C      "},
        {11, 24, "COLOR CODE       =  Blue  /Clear "},
        {12, 24, "Wire length      =    0.959 in      "},
        {13, 24, "Wire diameter    =  0.1019 in      "},
        {14, 24, "L  =  0.2992 cm  PERM. µo  =   20.0 "},
        {15, 22, "  A² =  0.0020 cm  Tc ppm/°c = +280.0  "},
        {16, 24, "V  =  0.0006 cc  Toroid wt =   0.004 gm "},
        {17, 22, "  AL = 78.6647     Wire  wt  =  1.1398 gm "},
        {26, 65, "  0.000081 Ω"},
    });
    // Colours: white part name and figures, green word and labels, the code
    // colours in their own colours.
    EXPECT_EQ(colourAt(4, 66), 15);
    EXPECT_EQ(colourAt(4, 70), 15);
    EXPECT_EQ(colourAt(4, 72), 2);
    EXPECT_EQ(colourAt(6, 40), 15);
    EXPECT_EQ(colourAt(9, 24), 2);
    EXPECT_EQ(colourAt(9, 45), 3);
    EXPECT_EQ(colourAt(11, 44), 9);
    EXPECT_EQ(colourAt(11, 50), 13);
    EXPECT_EQ(colourAt(11, 51), 8);
    EXPECT_EQ(colourAt(14, 52), 2);
    EXPECT_EQ(colourAt(26, 67), 2);
    // Rules of the panel.
    EXPECT_EQ(pixel(180, 115), 9);
    EXPECT_EQ(pixel(450, 115), 9);
    EXPECT_EQ(pixel(313, 209), 9);
    EXPECT_EQ(pixel(313, 270), 9);
}

TEST_F(ResultsPanelTest, DimensionFiguresOfTheStartCore) {
    runDesigner();
    expectLines({
        {24, 56, "0.050"},
        {20, 45, ".025 "},
        {20, 28, ".025"},
    });
    EXPECT_EQ(colourAt(24, 56), 15);
}

TEST_F(ResultsPanelTest, StartWireListShowsTheWindingsOfEachGaugeInsideT5) {
    runDesigner();
    const char* rows[16] = {
        "10 AWG     0", "12 AWG     0", "14 AWG     0", "16 AWG     0", "18 AWG     0", "20 AWG     0",
        "22 AWG     0", "24 AWG     1", "26 AWG     1", "28 AWG     1", "30 AWG     2", "32 AWG     4",
        "34 AWG     6", "36 AWG     9", "38 AWG    12", "40 AWG    16",
    };
    for (int p = 1; p <= 16; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(cells(p + 5, 66, 12), rows[p - 1]);
        // 2.255 turns needed: from 32 AWG (4 turns fit) the figures are light red.
        EXPECT_EQ(colourAt(p + 5, 77), p >= 12 ? 12 : 8);
        EXPECT_EQ(colourAt(p + 5, 67), p == 1 ? 15 : 8);
    }
    EXPECT_EQ(cells(6, 65, 7), " 10 AWG");
}

class WireListTest : public DesignerTest {
protected:
    // T50 (position 14) in mix 2 for 1000 nH, on to 24 AWG.
    void chooseT50Mix2At1000nH() {
        press(kDownKey, 13);
        press(kRightKey);
        press(kDownKey);
        press(kRightKey);
        typeLine("1000");
        press(kDownKey, 7);
    }
    static void expectFigureColours(int lastGrey) {
        for (int p = 1; p <= 16; ++p) EXPECT_EQ(colourAt(p + 5, 77), p <= lastGrey ? 8 : 12) << 8 + 2 * p << " AWG";
    }
};

TEST_F(WireListTest, FiguresThatReachTheTurnsAreLightRedAndFollowAGaugeChange) {
    chooseT50Mix2At1000nH();
    thenExpect([] {
        EXPECT_EQ(cells(6, 31, 22), "TURNS =     12.6  360°");
        EXPECT_EQ(cells(13, 65, 7), " 24 AWG");
        EXPECT_EQ(colourAt(13, 66), 15);
        EXPECT_EQ(cells(6, 74, 4), "   3");
        EXPECT_EQ(cells(9, 74, 4), "  12");
        EXPECT_EQ(cells(10, 74, 4), "  17");
        expectFigureColours(4);  // 10 to 16 AWG grey, from 18 AWG light red
    });
    // 22 AWG: a larger turn needs fewer turns (12.2), which 16 AWG's 12 reach.
    press(kUpKey);
    thenExpect([] {
        EXPECT_EQ(cells(6, 31, 22), "TURNS =     12.2  360°");
        EXPECT_EQ(colourAt(13, 66), 8);
        EXPECT_EQ(colourAt(12, 66), 15);
        expectFigureColours(3);
    });
    runDesigner();
}

// Read from the screen: a figure is light red when it reaches the 360°
// turns shown, grey when it does not. (A figure within half a turn of them
// may go either way: both are rounded for the screen.)
void expectFiguresColouredAgainstTheTurnsShown() {
    const float turns = std::stof(cells(6, 39, 8));
    int red = 0;
    for (int p = 1; p <= 16; ++p) {
        const float windings = std::stof(cells(p + 5, 74, 4));
        if (std::abs(windings - turns) < 0.5f) continue;
        EXPECT_EQ(colourAt(p + 5, 77), windings < turns ? 8 : 12) << 8 + 2 * p << " AWG, turns " << turns;
        red += windings >= turns;
    }
    EXPECT_GT(red, 0);  // a case where the colours tell something
    EXPECT_LT(red, 15);
}

// Each step moves the turns across a figure the list showed before.
TEST_F(WireListTest, FiguresFollowTheTurnsWhenTheMixOrTheInductanceChanges) {
    chooseT50Mix2At1000nH();  // 12.6 turns: 16 AWG's 12 is grey
    press(kRightKey, 2);      // to the mix menu
    press(kUpKey);            // mix 1: 8.9 turns, which the 12 reach
    thenExpect(expectFiguresColouredAgainstTheTurnsShown);
    press(kRightKey);
    typeLine("300");  // 4.9 turns
    thenExpect(expectFiguresColouredAgainstTheTurnsShown);
    press(kRightKey, 3);  // size and mix menu, to the inductance entry
    typeLine("3000");     // 15.4 turns
    thenExpect(expectFiguresColouredAgainstTheTurnsShown);
    runDesigner();
}

TEST_F(ResultsPanelTest, BlackCodeColourIsNamedInWhite) {
    press(kRightKey);
    press(kDownKey, 7);  // mix 10
    thenExpect([] {
        EXPECT_EQ(cells(11, 44, 13), "Black /Clear ");
        EXPECT_EQ(colourAt(11, 44), 15);
        EXPECT_EQ(colourAt(11, 51), 8);
    });
    press(kDownKey);  // mix 12: green counts as light green
    thenExpect([] {
        EXPECT_EQ(cells(11, 44, 13), "Green /White ");
        EXPECT_EQ(colourAt(11, 44), 10);
        EXPECT_EQ(colourAt(11, 51), 15);
    });
    runDesigner();
}

TEST_F(ResultsPanelTest, AirCoreMixIsStarredAndTheStarsGoWithAnotherMix) {
    const auto markers = [] { return cells(15, 22, 1) + cells(17, 22, 1) + cells(15, 40, 1); };
    press(kRightKey);
    press(kDownKey, 12);  // "-0 "
    thenExpect([&] {
        EXPECT_EQ(markers(), "***");
        EXPECT_EQ(colourAt(15, 22), 12);
        EXPECT_EQ(colourAt(17, 22), 12);
        EXPECT_EQ(colourAt(15, 40), 12);
    });
    press(kDownKey);  // the custom mix
    thenExpect([&] { EXPECT_EQ(markers(), "   "); });
    press(kUpKey, 1);
    press(kUpKey, 1);  // "-42"
    thenExpect([&] { EXPECT_EQ(markers(), "   "); });
    runDesigner();
}

TEST_F(ResultsPanelTest, PartNameEndsItsDesignationAtColumn67WhateverItsLength) {
    // Row 4 from column 61. The blank of "T10 " falls under the minus sign;
    // the blanks in front wipe a longer designation shown before.
    press(kDownKey, 2);  // T10
    thenExpect([] { EXPECT_EQ(cells(4, 61, 19), "    T10-1  toroid  "); });
    press(kDownKey, 17);  // T106
    thenExpect([] { EXPECT_EQ(cells(4, 61, 19), "   T106-1  toroid  "); });
    press(kUpKey, 18);  // T7
    thenExpect([] { EXPECT_EQ(cells(4, 61, 19), "     T7-1  toroid  "); });
    press(kUpKey, 2);  // past T5 to CUST, no custom core entered
    thenExpect([] { EXPECT_EQ(cells(4, 61, 19), "   CUST-1  toroid  "); });
    runDesigner();
}

TEST_F(ResultsPanelTest, CustomMixReadsCustToroid) {
    press(kDownKey, 13);  // T50
    press(kRightKey);
    press(kDownKey, 13);  // the custom mix
    thenExpect([] {
        EXPECT_EQ(cells(4, 62, 18), "   T50-Cust toroid");
        EXPECT_EQ(colourAt(4, 69), 15);
        EXPECT_EQ(colourAt(4, 74), 2);
        // No permeability entered yet: no AL and no turns.
        EXPECT_EQ(cells(6, 31, 22), "TURNS =      0.0  360°");
        EXPECT_EQ(cells(17, 24, 12), "AL =  0.0000");
    });
    runDesigner();
}

}  // namespace
}  // namespace kestravo::testing
