// The window-system-free key core: key texts by role and modifiers, and the
// rule for which typed characters become key texts.
#include <gtest/gtest.h>

#include <array>

#include "platform/input/key_mapping.h"
#include "platform/input/keys.h"

namespace pf = kestravo::platform;

namespace {

constexpr pf::KeyMeaning function(int n) { return {pf::KeyRole::kFunction, n}; }

}  // namespace

TEST(KeyMapping, RolesAndModifiersGiveKeyTexts) {
    struct Case {
        const char* what;
        pf::KeyMeaning meaning;
        int modifiers;
        std::string text;
    };
    const int allThree = pf::kShiftHeld | pf::kCtrlHeld | pf::kAltHeld;
    const Case cases[] = {
        {"F1", function(1), 0, pf::extendedKey(pf::kF1)},
        {"F10", function(10), 0, pf::extendedKey(pf::kF10)},
        {"Shift-F1", function(1), pf::kShiftHeld, pf::extendedKey(pf::kShiftF1)},
        {"Shift-F10", function(10), pf::kShiftHeld, pf::extendedKey(pf::kShiftF1 + 9)},
        {"Ctrl-F5", function(5), pf::kCtrlHeld, pf::extendedKey(pf::kCtrlF1 + 4)},
        {"Alt-F2", function(2), pf::kAltHeld, pf::extendedKey(pf::kAltF2)},
        // Alt outranks Ctrl, and Ctrl outranks Shift.
        {"Alt-Ctrl-Shift-F1", function(1), allThree, pf::extendedKey(pf::kAltF1)},
        {"Ctrl-Shift-F3", function(3), pf::kCtrlHeld | pf::kShiftHeld, pf::extendedKey(pf::kCtrlF1 + 2)},
        {"F1 with Num Lock", function(1), pf::kNumLockOn, pf::extendedKey(pf::kF1)},
        {"Enter", {pf::KeyRole::kPlain, pf::kEnter}, allThree, pf::plainKey(pf::kEnter)},
        {"Up", {pf::KeyRole::kNavigation, pf::kUp}, pf::kNumLockOn | allThree, pf::extendedKey(pf::kUp)},
        {"keypad Up", {pf::KeyRole::kKeypad, pf::kUp}, 0, pf::extendedKey(pf::kUp)},
        {"keypad Del with Shift", {pf::KeyRole::kKeypad, pf::kDel}, pf::kShiftHeld, pf::extendedKey(pf::kDel)},
        {"keypad Up with Num Lock", {pf::KeyRole::kKeypad, pf::kUp}, pf::kNumLockOn, ""},
        {"a key of no role", {}, allThree, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::keyTextForMeaning(c.meaning, c.modifiers), c.text) << c.what;
}

TEST(KeyMapping, TypedTextBecomesOneCodePage437Character) {
    struct Case {
        const char* typed;
        int modifiers;
        std::string text;
    };
    const Case cases[] = {
        {"y", 0, "y"},
        {"Y", pf::kShiftHeld, "Y"},
        {" ", 0, " "},
        {"7", pf::kNumLockOn, "7"},
        {"\xC2\xB5", 0, "\xE6"},  // µ
        {"\xC3\xA9", 0, "\x82"},  // é
        {"y", pf::kCtrlHeld, ""},
        {"y", pf::kAltHeld, ""},
        {"@", pf::kAltGraphHeld | pf::kAltHeld | pf::kCtrlHeld, "@"},
        {"", 0, ""},
        {"yz", 0, ""},
        {"Shift", pf::kShiftHeld, ""},
        {"\t", 0, ""},             // a control character
        {"\xE2\x82\xAC", 0, ""},   // the euro sign has no code
    };
    for (const Case& c : cases) EXPECT_EQ(pf::keyTextForTypedText(c.typed, c.modifiers), c.text) << c.typed;
}

TEST(KeyMapping, ATableGivesTheMeaningOfItsKeysAndNoneForOthers) {
    constexpr std::array<pf::KeyRow<int>, 2> table{{{7, function(3)}, {9, {pf::KeyRole::kKeypad, pf::kEnd}}}};
    EXPECT_EQ(pf::meaningOf(table, 7).role, pf::KeyRole::kFunction);
    EXPECT_EQ(pf::meaningOf(table, 7).code, 3);
    EXPECT_EQ(pf::meaningOf(table, 9).code, pf::kEnd);
    EXPECT_EQ(pf::meaningOf(table, 8).role, pf::KeyRole::kNone);
}
