#include "platform/input/key_mapping.h"

#include "platform/input/keys.h"
#include "platform/raster/code_page_437.h"

namespace kestravo::platform {

namespace {

// F1 to F10 (number 1 to 10): Alt before Ctrl before Shift.
int functionKeyCode(int number, int modifiers) {
    const int offset = number - 1;
    if (modifiers & kAltHeld) return kAltF1 + offset;
    if (modifiers & kCtrlHeld) return kCtrlF1 + offset;
    if (modifiers & kShiftHeld) return kShiftF1 + offset;
    return kF1 + offset;
}

}  // namespace

std::string keyTextForMeaning(KeyMeaning meaning, int modifiers) {
    switch (meaning.role) {
        case KeyRole::kFunction: return extendedKey(functionKeyCode(meaning.code, modifiers));
        case KeyRole::kPlain: return plainKey(meaning.code);
        case KeyRole::kNavigation: return extendedKey(meaning.code);
        case KeyRole::kKeypad: return (modifiers & kNumLockOn) ? "" : extendedKey(meaning.code);
        case KeyRole::kNone: break;
    }
    return "";
}

std::string keyTextForTypedText(std::string_view utf8, int modifiers) {
    if ((modifiers & (kCtrlHeld | kAltHeld)) && !(modifiers & kAltGraphHeld)) return "";
    const std::u32string text = decodeUtf8(utf8);
    if (text.size() != 1) return "";  // a key name such as "Shift" or "Dead", or several characters
    const int code = unicodeToCp437(text[0]);
    if (code < 32) return "";
    return std::string(1, static_cast<char>(code));
}

}  // namespace kestravo::platform
