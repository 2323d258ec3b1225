#include "platform/input/dom_keys.h"

#include <array>

#include "platform/raster/code_page_437.h"
#include "platform/input/keys.h"

namespace kestravo::platform {

namespace {

struct NamedKey {
    std::string_view code;
    int extended;
};

constexpr std::array<NamedKey, 10> kNavigationKeys{{
    {"ArrowUp", kUp}, {"ArrowDown", kDown}, {"ArrowLeft", kLeft}, {"ArrowRight", kRight},
    {"PageUp", kPgUp}, {"PageDown", kPgDn}, {"Home", kHome}, {"End", kEnd},
    {"Insert", kIns}, {"Delete", kDel},
}};

// The keypad's digit keys, which move like the grey keys while Num Lock is off.
constexpr std::array<NamedKey, 10> kKeypadKeys{{
    {"Numpad8", kUp}, {"Numpad2", kDown}, {"Numpad4", kLeft}, {"Numpad6", kRight},
    {"Numpad9", kPgUp}, {"Numpad3", kPgDn}, {"Numpad7", kHome}, {"Numpad1", kEnd},
    {"Numpad0", kIns}, {"NumpadDecimal", kDel},
}};

int lookUp(const std::array<NamedKey, 10>& table, std::string_view code) {
    for (const NamedKey& k : table)
        if (k.code == code) return k.extended;
    return 0;
}

// F1 to F10 with their Shift, Ctrl and Alt codes; 0 for any other key.
int functionKeyCode(std::string_view code, int modifiers) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
    int n = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 10) return 0;
    const int offset = n - 1;
    if (modifiers & kDomAlt) return kAltF1 + offset;
    if (modifiers & kDomCtrl) return kCtrlF1 + offset;
    if (modifiers & kDomShift) return kShiftF1 + offset;
    return kF1 + offset;
}

std::string printableKey(std::string_view key, int modifiers) {
    if ((modifiers & (kDomCtrl | kDomAlt)) && !(modifiers & kDomAltGraph)) return "";
    const std::u32string text = decodeUtf8(key);
    if (text.size() != 1) return "";  // a key name such as "Shift" or "Dead"
    const int code = unicodeToCp437(text[0]);
    if (code < 32) return "";
    return std::string(1, static_cast<char>(code));
}

}  // namespace

std::string keyTextForDomKey(std::string_view code, std::string_view key, int modifiers) {
    if (const int f = functionKeyCode(code, modifiers)) return extendedKey(f);
    if (code == "Enter" || code == "NumpadEnter") return plainKey(kEnter);
    if (code == "Escape") return plainKey(kEsc);
    if (code == "Backspace") return plainKey(kBackspace);
    if (code == "Tab") return plainKey(9);
    if (const int n = lookUp(kNavigationKeys, code)) return extendedKey(n);
    if (const int n = lookUp(kKeypadKeys, code); n && !(modifiers & kDomNumLock)) return extendedKey(n);
    return printableKey(key, modifiers);
}

}  // namespace kestravo::platform
