// The keys offered from a screen's key table: each row's key as a keyboard
// types it, a letter once whatever its case, and the names on the caps.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/input/key_offer.h"
#include "platform/input/keys.h"

namespace pf = kestravo::platform;

namespace {

using pf::Key;
using pf::KeyPattern;

struct Row {
    KeyPattern on;
    std::string_view does;
};

constexpr std::array<Row, 7> kTable = {{
    {KeyPattern::anyWithCode(pf::kUp), ""},
    {KeyPattern::anyWithCode(pf::kEsc), "exit"},
    {KeyPattern::exactly(Key::plain('C')), "custom size"},
    {KeyPattern::exactly(Key::plain('c')), "custom size"},
    {KeyPattern::exactly(Key::plain('p')), "custom perm"},
    {KeyPattern::exactly(Key::plain('P')), "custom perm"},
    {KeyPattern::anyWithCode(pf::kAltF1), "custom core"},
}};
constexpr auto kOffers = pf::keyOffersOf(kTable);

TEST(KeyOffers, ARowOffersTheKeyAKeyboardTypesForItOnceForBothCases) {
    struct Expected {
        Key key;
        std::string_view does;
    };
    const Expected expected[] = {
        {Key::extended(pf::kUp), ""},
        // By code alone Esc is the plain Esc a keyboard sends, which the
        // viewers and the drawing need (an extended Esc does not close them).
        {Key::plain(pf::kEsc), "exit"},
        {Key::plain('C'), "custom size"},
        {Key::plain('p'), "custom perm"},  // the first row's case
        {Key::extended(pf::kAltF1), "custom core"},
    };
    ASSERT_EQ(kOffers.all().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kOffers.all()[i].key, expected[i].key) << i;
        EXPECT_EQ(kOffers.all()[i].does, expected[i].does) << i;
        // The key sent is one the row answers.
        EXPECT_TRUE(pf::findKeyRow(kTable, kOffers.all()[i].key)) << i;
    }
}

TEST(KeyOffers, CapsNameTheKeysAsTheScreensWriteThem) {
    const struct {
        pf::KeyOffer offer;
        const char* cap;
    } cases[] = {
        {{Key::extended(pf::kUp), ""}, "↑"},        {{Key::extended(pf::kRight), ""}, "→"},
        {{Key::extended(pf::kPgDn), ""}, "PgDn"},   {{Key::extended(pf::kF1), ""}, "F1"},
        {{Key::extended(pf::kF10), ""}, "F10"},     {{Key::extended(pf::kAltF1), ""}, "Alt-F1"},
        {{Key::plain(pf::kEnter), ""}, "Enter"},    {{Key::plain(pf::kEsc), ""}, "Esc"},
        {{Key::plain(pf::kBackspace), ""}, "Backspace"}, {{Key::plain('y'), ""}, "Y"},
        {{Key::plain('7'), ""}, "7"},               {{Key::plain('.'), ""}, "."},
        {{Key::plain(0xE6), ""}, "µ"},              {pf::KeyOffer::printScreen("when ready"), "Print Screen"},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::keyCapName(c.offer), c.cap);
}

}  // namespace
