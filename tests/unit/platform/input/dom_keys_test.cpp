// Key texts from a web page's keydown events: every key the programs use.
#include <gtest/gtest.h>

#include "platform/input/dom_keys.h"
#include "platform/input/keys.h"

namespace pf = kestravo::platform;

TEST(DomKeys, KeydownsGiveTheirKeyTexts) {
    struct Case {
        const char* code;
        const char* key;
        int modifiers;
        std::string text;
    };
    const Case cases[] = {
        {"F1", "F1", 0, pf::extendedKey(pf::kF1)},
        {"F3", "F3", 0, pf::extendedKey(pf::kF3)},
        {"F10", "F10", 0, pf::extendedKey(pf::kF10)},
        {"F1", "F1", pf::kDomAlt, pf::extendedKey(pf::kAltF1)},
        {"F2", "F2", pf::kDomAlt, pf::extendedKey(pf::kAltF2)},
        {"F1", "F1", pf::kDomCtrl, pf::extendedKey(pf::kCtrlF1)},
        {"F1", "F1", pf::kDomShift, pf::extendedKey(pf::kShiftF1)},
        {"F11", "F11", 0, ""},
        {"F12", "F12", 0, ""},
        {"ArrowUp", "ArrowUp", 0, pf::extendedKey(pf::kUp)},
        {"ArrowDown", "ArrowDown", 0, pf::extendedKey(pf::kDown)},
        {"ArrowLeft", "ArrowLeft", 0, pf::extendedKey(pf::kLeft)},
        {"ArrowRight", "ArrowRight", 0, pf::extendedKey(pf::kRight)},
        {"PageUp", "PageUp", 0, pf::extendedKey(pf::kPgUp)},
        {"PageDown", "PageDown", 0, pf::extendedKey(pf::kPgDn)},
        {"Home", "Home", 0, pf::extendedKey(pf::kHome)},
        {"End", "End", 0, pf::extendedKey(pf::kEnd)},
        {"Delete", "Delete", 0, pf::extendedKey(pf::kDel)},
        {"Enter", "Enter", 0, pf::plainKey(pf::kEnter)},
        {"NumpadEnter", "Enter", 0, pf::plainKey(pf::kEnter)},
        {"Escape", "Escape", 0, pf::plainKey(pf::kEsc)},
        {"Backspace", "Backspace", 0, pf::plainKey(pf::kBackspace)},
        {"Tab", "Tab", 0, pf::plainKey(9)},
        // The keypad moves while Num Lock is off and types digits while it is on.
        {"Numpad2", "ArrowDown", 0, pf::extendedKey(pf::kDown)},
        {"Numpad2", "2", pf::kDomNumLock, "2"},
        {"NumpadDecimal", ".", pf::kDomNumLock, "."},
        {"KeyY", "y", 0, "y"},
        {"KeyY", "Y", pf::kDomShift, "Y"},
        {"Digit1", "1", 0, "1"},
        {"Space", " ", 0, " "},
        // Characters outside ASCII arrive in code page 437.
        {"KeyM", "\xC2\xB5", pf::kDomAltGraph | pf::kDomAlt | pf::kDomCtrl, "\xE6"},
        {"Digit2", "\xC3\xA9", 0, "\x82"},
        // Keys that are no character or no key the programs read.
        {"KeyY", "y", pf::kDomCtrl, ""},
        {"KeyY", "y", pf::kDomAlt, ""},
        {"ShiftLeft", "Shift", pf::kDomShift, ""},
        {"AltLeft", "Alt", pf::kDomAlt, ""},
        {"Quote", "Dead", 0, ""},
        {"KeyE", "\xE2\x82\xAC", pf::kDomAltGraph, ""},  // the euro sign has no code page 437 code
    };
    for (const Case& c : cases)
        EXPECT_EQ(pf::keyTextForDomKey(c.code, c.key, c.modifiers), c.text) << c.code << " " << c.key;
}
