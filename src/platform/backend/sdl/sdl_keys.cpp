#include "platform/backend/sdl/sdl_keys.h"

#include "platform/raster/code_page_437.h"
#include "platform/input/keys.h"

namespace kestravo::platform {

namespace {

int functionKeyCode(SDL_Keycode k, Uint16 mod) {
    if (k < SDLK_F1 || k > SDLK_F10) return 0;
    const int n = static_cast<int>(k - SDLK_F1);  // 0 for F1
    if (mod & KMOD_ALT) return kAltF1 + n;
    if (mod & KMOD_CTRL) return kCtrlF1 + n;
    if (mod & KMOD_SHIFT) return kShiftF1 + n;
    return kF1 + n;
}

int navigationKeyCode(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: case SDLK_KP_8: return kUp;
        case SDLK_DOWN: case SDLK_KP_2: return kDown;
        case SDLK_LEFT: case SDLK_KP_4: return kLeft;
        case SDLK_RIGHT: case SDLK_KP_6: return kRight;
        case SDLK_PAGEUP: case SDLK_KP_9: return kPgUp;
        case SDLK_PAGEDOWN: case SDLK_KP_3: return kPgDn;
        case SDLK_HOME: case SDLK_KP_7: return kHome;
        case SDLK_END: case SDLK_KP_1: return kEnd;
        case SDLK_INSERT: case SDLK_KP_0: return kIns;
        case SDLK_DELETE: case SDLK_KP_PERIOD: return kDel;
        default: return 0;
    }
}

}  // namespace

std::string keyTextForKeyDown(const SDL_KeyboardEvent& e) {
    const SDL_Keycode k = e.keysym.sym;
    const Uint16 mod = e.keysym.mod;
    if (const int f = functionKeyCode(k, mod)) return extendedKey(f);
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return plainKey(kEnter);
        case SDLK_ESCAPE: return plainKey(kEsc);
        case SDLK_BACKSPACE: return plainKey(kBackspace);
        case SDLK_TAB: return plainKey(9);
        default: break;
    }
    // The keypad's digit keys type digits while Num Lock is on.
    const bool keypad = k >= SDLK_KP_1 && k <= SDLK_KP_0 ? true : k == SDLK_KP_PERIOD;
    if (keypad && (mod & KMOD_NUM)) return "";
    if (const int n = navigationKeyCode(k)) return extendedKey(n);
    return "";
}

std::string keyTextForTextInput(const SDL_TextInputEvent& e, Uint16 mod) {
    if ((mod & KMOD_ALT) && !(mod & KMOD_MODE)) return "";
    const std::u32string text = decodeUtf8(e.text);
    if (text.size() != 1) return "";
    const int code = unicodeToCp437(text[0]);
    if (code < 32) return "";
    return std::string(1, static_cast<char>(code));
}

}  // namespace kestravo::platform
