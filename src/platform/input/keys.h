// Key texts: "" for no key, one character for an ordinary key, NUL and an
// extended code for function, arrow and paging keys. Keys are told apart by
// their last character alone.
#pragma once

#include <string>
#include <string_view>

namespace kestravo::platform {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kBackspace = 8;
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF8 = 66, kF9 = 67, kF10 = 68;
constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81;
constexpr int kIns = 82, kDel = 83;
constexpr int kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104, kAltF2 = 105;

inline std::string extendedKey(int code) { return std::string{'\0', static_cast<char>(code)}; }
inline std::string plainKey(int code) { return std::string(1, static_cast<char>(code)); }
// The code a key is identified by: its last character, 0 for no key.
inline int keyCode(std::string_view key) {
    return key.empty() ? 0 : static_cast<unsigned char>(key.back());
}
inline bool isExactlyEsc(std::string_view key) { return key.size() == 1 && key[0] == kEsc; }

}  // namespace kestravo::platform
