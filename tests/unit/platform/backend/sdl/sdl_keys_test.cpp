// Key texts from SDL keyboard and text events: every key the programs use.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/keys.h"
#include "platform/backend/sdl/sdl_keys.h"

namespace pf = kestravo::platform;

namespace {

SDL_KeyboardEvent keyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.state = SDL_PRESSED;
    e.keysym.sym = sym;
    e.keysym.mod = mod;
    return e;
}

SDL_TextInputEvent textInput(const char* utf8) {
    SDL_TextInputEvent e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text, utf8, sizeof e.text - 1);
    return e;
}

}  // namespace

TEST(SdlKeys, KeyEventsGiveTheirKeyTexts) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::string text;
    };
    const Case cases[] = {
        {SDLK_F1, KMOD_NONE, pf::extendedKey(59)},   {SDLK_F2, KMOD_NONE, pf::extendedKey(60)},
        {SDLK_F3, KMOD_NONE, pf::extendedKey(61)},   {SDLK_F4, KMOD_NONE, pf::extendedKey(62)},
        {SDLK_F5, KMOD_NONE, pf::extendedKey(63)},   {SDLK_F6, KMOD_NONE, pf::extendedKey(64)},
        {SDLK_F7, KMOD_NONE, pf::extendedKey(65)},   {SDLK_F8, KMOD_NONE, pf::extendedKey(66)},
        {SDLK_F9, KMOD_NONE, pf::extendedKey(67)},   {SDLK_F10, KMOD_NONE, pf::extendedKey(68)},
        {SDLK_F1, KMOD_LALT, pf::extendedKey(104)},  {SDLK_F1, KMOD_RALT, pf::extendedKey(104)},
        {SDLK_F10, KMOD_LALT, pf::extendedKey(113)}, {SDLK_F1, KMOD_LSHIFT, pf::extendedKey(84)},
        {SDLK_F10, KMOD_RSHIFT, pf::extendedKey(93)}, {SDLK_F1, KMOD_LCTRL, pf::extendedKey(94)},
        {SDLK_F10, KMOD_RCTRL, pf::extendedKey(103)}, {SDLK_UP, KMOD_NONE, pf::extendedKey(72)},
        {SDLK_DOWN, KMOD_NONE, pf::extendedKey(80)}, {SDLK_LEFT, KMOD_NONE, pf::extendedKey(75)},
        {SDLK_RIGHT, KMOD_NONE, pf::extendedKey(77)}, {SDLK_PAGEUP, KMOD_NONE, pf::extendedKey(73)},
        {SDLK_PAGEDOWN, KMOD_NONE, pf::extendedKey(81)}, {SDLK_HOME, KMOD_NONE, pf::extendedKey(71)},
        {SDLK_END, KMOD_NONE, pf::extendedKey(79)},  {SDLK_INSERT, KMOD_NONE, pf::extendedKey(82)},
        {SDLK_DELETE, KMOD_NONE, pf::extendedKey(83)}, {SDLK_KP_8, KMOD_NONE, pf::extendedKey(72)},
        {SDLK_RETURN, KMOD_NONE, "\r"},              {SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {SDLK_ESCAPE, KMOD_NONE, "\x1B"},            {SDLK_BACKSPACE, KMOD_NONE, "\b"},
        // Keys that type text arrive as text events, not here.
        {SDLK_a, KMOD_NONE, ""},                     {SDLK_a, KMOD_LSHIFT, ""},
        {SDLK_KP_8, KMOD_NUM, ""},                   {SDLK_LSHIFT, KMOD_NONE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pf::keyTextForKeyDown(keyDown(c.sym, c.mod)), c.text) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

TEST(SdlKeys, TextEventsGiveOneCharacterAsTyped) {
    struct Case {
        const char* typed;
        Uint16 mod;
        std::string text;
    };
    const Case cases[] = {
        {"y", KMOD_NONE, "y"}, {"Y", KMOD_LSHIFT, "Y"}, {"N", KMOD_CAPS, "N"}, {"h", KMOD_NONE, "h"},
        {"H", KMOD_NONE, "H"}, {";", KMOD_NONE, ";"},   {"<", KMOD_LSHIFT, "<"}, {"=", KMOD_NONE, "="},
        {"7", KMOD_NONE, "7"}, {".", KMOD_NONE, "."},   {"-", KMOD_NONE, "-"},   {"e", KMOD_NONE, "e"},
        {"\xC2\xB5", KMOD_NONE, "\xE6"},  // µ, as its code page 437 byte
        {"\xE2\x82\xAC", KMOD_NONE, ""},  // € has no code
        {"h", KMOD_LALT, ""},             // Alt combinations never type
        {"@", KMOD_MODE | KMOD_RALT, "@"},  // AltGr does
        {"]", KMOD_LCTRL, "]"},             // what the window system typed with Ctrl held
    };
    for (const Case& c : cases) EXPECT_EQ(pf::keyTextForTextInput(textInput(c.typed), c.mod), c.text) << c.typed;
}
