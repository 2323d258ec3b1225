// The custom-core entry (Alt-F1): its panel, the dimension and permeability
// prompts, the inside-diameter check, and closing.
#include <string>

#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

using CustomCoreEntryTest = DesignerTest;

// The panel's texts, as it waits for C, P or Esc.
void expectChoicePanel() {
    EXPECT_EQ(cells(4, 18, 3), " ╔═");
    EXPECT_EQ(cells(5, 25, 26), " Ferrodynics manufactures ");
    EXPECT_EQ(cells(6, 25, 26), " custom cores to vendor   ");
    EXPECT_EQ(cells(7, 25, 26), " specifications           ");
    EXPECT_EQ(cells(10, 25, 22), "C for custom core size");
    EXPECT_EQ(cells(11, 25, 22), "P for custom core perm");
    EXPECT_EQ(colourAt(5, 26), 2);
    EXPECT_EQ(colourAt(10, 25), 15);
    EXPECT_EQ(colourAt(11, 25), 15);
    EXPECT_EQ(colourAt(10, 27), 2);
}

// No frame character is left in the panel's place.
void expectNoFrame() {
    for (int row = 4; row <= 24; ++row)
        for (int column = 18; column <= 63; ++column) {
            const std::string c = cells(row, column, 1);
            ASSERT_TRUE(c != "║" && c != "═" && c != "╔" && c != "╝") << row << ", " << column;
        }
}

// The frame is gone and the results panel is back in its place.
void expectPanelWiped() {
    expectNoFrame();
    EXPECT_EQ(cells(5, 25, 15), "INDUCTANCE nH  ");
    EXPECT_EQ(cells(6, 31, 7), "TURNS =");
    EXPECT_EQ(cells(10, 24, 18), "BASIC IRON COMP. =");
}

TEST_F(CustomCoreEntryTest, EscClosesWithoutChangesWipesThePanelAndLeavesForward) {
    press(kAltF1Key);
    thenExpect(expectChoicePanel);
    press("x");
    press(kDownKey);  // keys other than C, P and Esc do nothing here
    press(pf::extendedKey(pf::kF9));
    press(kEscKey);
    thenExpect([&] {
        expectPanelWiped();
        EXPECT_EQ(design().customOD, 0);
        EXPECT_EQ(design().customPerm, 0);
        EXPECT_EQ(design().sizeName, "T5");
        EXPECT_TRUE(mem->printJobs.empty());
        EXPECT_TRUE(outlineHasColour(kRfMixOutline, 9));  // the mix menu runs
        EXPECT_EQ(pixel(238, 378), 9);                     // the picture is back
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, TheThreeDimensionsMakeTheCustomCore) {
    press(kAltF1Key);
    press("c");  // either case
    thenExpect([] {
        EXPECT_EQ(cells(13, 25, 19), "ENTER NEW O.D    ? ");
        EXPECT_EQ(colourAt(13, 25), 15);
    });
    typeLine("0.5");
    typeLine("0.3");
    thenExpect([] { EXPECT_EQ(cells(15, 25, 19), "ENTER NEW Height ? "); });
    typeLine("0.2");
    thenExpect([] {
        const auto& d = design();
        EXPECT_EQ(d.customOD, 0.5f);
        EXPECT_EQ(d.customID, 0.3f);
        EXPECT_EQ(d.customHeight, 0.2f);
        EXPECT_EQ(d.customSize, 50);
        EXPECT_EQ(d.coreSize, 50);
        // T5's dimensions stay until the size list selects its custom position.
        EXPECT_EQ(d.coreOD, 0.05f);
        expectPanelWiped();
    });
    press(kLeftKey);  // from the mix menu back to the size menu
    press(kUpKey);    // from T5 to CUST
    thenExpect([] {
        EXPECT_EQ(cells(22, 4, 4), "CUST");
        EXPECT_EQ(cells(24, 56, 5), "0.500");
        EXPECT_EQ(cells(20, 45, 5), ".300 ");
        EXPECT_EQ(cells(20, 28, 4), ".200");
        EXPECT_EQ(cells(15, 24, 15), "A² =  0.1290 cm");
        EXPECT_EQ(cells(4, 62, 10), "  CUST-1  ");
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, FirstUseKeepsZeroAndRefusesEveryInsideDiameterNotBelowIt) {
    press(kAltF1Key);
    press("C");
    typeLine("");  // the outside diameter stays 0 and is shown
    thenExpect([&] {
        EXPECT_EQ(cells(13, 40, 3), " 0 ");
        EXPECT_EQ(cells(14, 25, 19), "ENTER NEW I.D    ? ");
        EXPECT_EQ(beeps(), 0);
    });
    typeLine("");
    typeLine("0.1");
    thenExpect([&] {
        EXPECT_EQ(beeps(), 2);
        EXPECT_EQ(cells(14, 25, 25), "ENTER NEW I.D    ?       ");  // asked again, cleared
    });
    typeLine("-1");
    typeLine("0.2");
    thenExpect([&] {
        EXPECT_EQ(beeps(), 2);
        EXPECT_EQ(design().customID, -1);
        EXPECT_EQ(design().customSize, 0);
        EXPECT_EQ(design().coreSize, 0);
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, AnInsideDiameterEqualToTheOutsideOneIsRefused) {
    press(kAltF1Key);
    press("C");
    typeLine("0.4");
    typeLine("0.4");
    typeLine("0.39");
    typeLine("0.1");
    thenExpect([&] {
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(design().customID, 0.39f);
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, ALaterEmptyEntryKeepsEachDimensionAndShowsIt) {
    press(kAltF1Key);
    press("C");
    typeLine("0.5");
    typeLine("0.3");
    typeLine("0.2");
    press(kRightKey);  // mix menu to the inductance entry
    typeLine("");
    press(kAltF1Key);  // in the wire menu: C asks for the dimensions
    press("C");
    typeLine("");
    thenExpect([] {
        EXPECT_EQ(cells(13, 25, 19), "ENTER NEW O.D   .5 ");
        EXPECT_EQ(cells(13, 40, 4), " .5 ");
        EXPECT_EQ(design().customOD, 0.5f);
    });
    typeLine("0");
    thenExpect([] { EXPECT_EQ(cells(14, 40, 4), " .3 "); });
    typeLine("");
    thenExpect([] {
        EXPECT_EQ(design().customHeight, 0.2f);
        EXPECT_EQ(design().customSize, 50);
        EXPECT_TRUE(outlineHasColour(kSizeOutline, 9));  // the wire menu was left forward
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, InTheMixMenuCAsksForThePermeabilityInWhite) {
    press(kRightKey);
    press(kAltF1Key);
    press("C");
    thenExpect([] {
        EXPECT_EQ(cells(14, 35, 18), "ENTER NEW PERM  ? ");
        EXPECT_EQ(colourAt(14, 35), 15);
        EXPECT_EQ(cells(13, 25, 5), "     ");
    });
    typeLine("125");
    thenExpect([] {
        EXPECT_EQ(design().customPerm, 125);
        EXPECT_EQ(design().permeability, 20);  // mix 1 until the custom mix is selected
        expectNoFrame();
        EXPECT_EQ(cells(5, 25, 16), "INDUCTANCE nH = ");  // the mix menu was left forward
    });
    runDesigner();
}

TEST_F(CustomCoreEntryTest, PAsksForThePermeabilityInGreenAndTheCustomMixTakesIt) {
    press(kAltF1Key);
    press("p");
    thenExpect([] {
        EXPECT_EQ(cells(14, 35, 18), "ENTER NEW PERM  ? ");
        EXPECT_EQ(colourAt(14, 35), 2);
    });
    typeLine("125");
    press(kDownKey, 13);  // the custom mix
    thenExpect([] {
        EXPECT_EQ(design().permeability, 125);
        EXPECT_EQ(cells(14, 41, 19), "PERM. µo  =  125.0 ");
    });
    press(kAltF1Key);
    press("P");
    typeLine("");  // keeps 125
    thenExpect([] { EXPECT_EQ(design().customPerm, 125); });
    runDesigner();
}

}  // namespace
}  // namespace kestravo::testing
