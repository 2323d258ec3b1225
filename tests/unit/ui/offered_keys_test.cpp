// The keys the screens offer a user without a keyboard: walked through
// every screen of the designer pressing only keys the screen waiting has
// just offered, each step reaches the screen it should, so no screen is
// left without its keys (a screen that forgot to offer its own keeps the
// screen before's, and the walk finds that screen's name or misses a key).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/key_offer.h"
#include "unit/ui/designer_fixture.h"

namespace kestravo::testing {
namespace {

struct Step {
    const char* screen;  // the name the screen waiting offers its keys by
    const char* cap;     // the offered key pressed there, by its cap's name
};

// Every screen, reached and left with offered keys only: the menus, the
// inductance entry, the custom core panel and its entries, help and
// information, the cross-reference, the fax form's entries and print menu,
// the data sheet's print, the drawing, and the end.
const std::vector<Step> kWalk = {
    {"size menu", "↓"}, {"size menu", "→"},
    {"mix menu", "↓"}, {"mix menu", "→"},
    {"INDUCTANCE nH = ", "4"}, {"INDUCTANCE nH = ", "7"}, {"INDUCTANCE nH = ", "0"},
    {"INDUCTANCE nH = ", "Backspace"}, {"INDUCTANCE nH = ", "0"}, {"INDUCTANCE nH = ", "Enter"},
    {"wire menu", "↓"}, {"wire menu", "←"},
    {"INDUCTANCE nH = ", "Enter"},
    {"wire menu", "→"},
    {"size menu", "Alt-F1"},
    {"custom core", "C"},
    {"ENTER NEW O.D    ", "1"}, {"ENTER NEW O.D    ", "Enter"},
    {"ENTER NEW I.D    ", "."}, {"ENTER NEW I.D    ", "5"}, {"ENTER NEW I.D    ", "Enter"},
    {"ENTER NEW Height ", "."}, {"ENTER NEW Height ", "2"}, {"ENTER NEW Height ", "Enter"},
    {"mix menu", "Alt-F1"},
    {"custom core", "P"},
    {"ENTER NEW PERM  ", "9"}, {"ENTER NEW PERM  ", "Enter"},
    {"INDUCTANCE nH = ", "Enter"},
    {"wire menu", "Alt-F1"},
    {"custom core", "P"},
    {"ENTER NEW PERM  ", "Esc"},
    {"size menu", "Alt-F1"},
    {"custom core", "Esc"},
    {"mix menu", "←"},
    {"size menu", "F1"},
    {"help", "PgDn"}, {"help", "↓"}, {"help", "↑"}, {"help", "PgUp"}, {"help", "Esc"},
    {"size menu", "F2"},
    {"material information", "↓"}, {"material information", "Esc"},
    {"size menu", "F3"},
    {"cross reference", "Esc"},
    {"size menu", "F8"},
    {"ENTER ITEM #1 CORE SIZE   T", "5"}, {"ENTER ITEM #1 CORE SIZE   T", "0"},
    {"ENTER ITEM #1 CORE SIZE   T", "Enter"},
    {"ENTER ITEM #1 CORE MIX    -", "2"}, {"ENTER ITEM #1 CORE MIX    -", "Enter"},
    {"ENTER ITEM #1 Quantity    -", "9"}, {"ENTER ITEM #1 Quantity    -", "Enter"},
    {"ENTER ITEM #2 CORE SIZE   T", "Enter"},
    {"fax print menu", "P"}, {"fax print menu", "S"},
    {"ENTER ITEM #1 CORE SIZE   T", "Enter"},
    {"fax print menu", "Esc"},
    {"size menu", "F9"},
    {"size menu", "F10"},
    {"drafting drawing", "Esc"},
    {"size menu", "Esc"},
};

class OfferedKeys : public DesignerTest {};

// The offer of the given cap among the screen's last offers, or null.
const pf::KeyOffer* offerOf(const pf::RecordedOffer& offered, const std::string& cap) {
    for (const pf::KeyOffer& o : offered.offers)
        if (pf::keyCapName(o) == cap) return &o;
    return nullptr;
}

std::string capsOf(const pf::RecordedOffer& offered) {
    std::string caps;
    for (const pf::KeyOffer& o : offered.offers) caps += pf::keyCapName(o) + " ";
    return caps;
}

TEST_F(OfferedKeys, EveryScreenIsReachedAndLeftWithTheKeysItOffers) {
    std::size_t next = 0;
    mem->refill = [&](pf::MemoryBackend& m) {
        if (next == kWalk.size() || m.offers.empty()) return;
        const Step& step = kWalk[next];
        const pf::RecordedOffer& offered = m.offers.back();
        ASSERT_EQ(offered.screen, step.screen) << "step " << next << ", before " << step.cap;
        const pf::KeyOffer* key = offerOf(offered, step.cap);
        ASSERT_NE(key, nullptr) << step.screen << " offers no " << step.cap << ": only " << capsOf(offered);
        ++next;
        m.key(key->key);
    };
    try {
        runDesignerOn(designer());
    } catch (const pf::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_EQ(next, kWalk.size()) << "the walk stopped before " << kWalk[std::min(next, kWalk.size() - 1)].cap;
    // What the walk typed and printed came through.
    EXPECT_EQ(designer().custom.core, (CoreDimensions{1.0f, 0.5f, 0.2f}));
    EXPECT_EQ(designer().custom.perm, 9.0f);
    EXPECT_EQ(mem->printJobs.size(), 2u);  // the fax form's P and F9's data sheet
}

TEST_F(OfferedKeys, TheDrawingOffersPrintScreenAsItsInstructionsAskForIt) {
    press(pf::Key::extended(pf::kF10));
    thenExpect([&] {
        const pf::RecordedOffer& offered = mem->offers.back();
        EXPECT_EQ(offered.screen, "drafting drawing");
        ASSERT_FALSE(offered.offers.empty());
        EXPECT_TRUE(offered.offers.front().screenDump);
        EXPECT_EQ(offered.offers.front().does, "when ready");
    });
    runDesigner();
}

}  // namespace
}  // namespace kestravo::testing
