#include "platform/input/key_offer.h"

#include <array>
#include <string>

#include "platform/raster/code_page_437.h"

namespace kestravo::platform {

namespace {

struct CapName {
    int code;
    std::string_view name;
};

constexpr std::array<CapName, 14> kExtendedNames = {{
    {kUp, "↑"}, {kDown, "↓"}, {kLeft, "←"}, {kRight, "→"}, {kPgUp, "PgUp"}, {kPgDn, "PgDn"},
    {kHome, "Home"}, {kEnd, "End"}, {kIns, "Ins"}, {kDel, "Del"},
    {kAltF1, "Alt-F1"}, {kAltF2, "Alt-F2"}, {kShiftF1, "Shift-F1"}, {kCtrlF1, "Ctrl-F1"},
}};

constexpr std::array<CapName, 5> kPlainNames = {{
    {kEnter, "Enter"}, {kEsc, "Esc"}, {kBackspace, "Backspace"}, {9, "Tab"}, {' ', "Space"},
}};

template <std::size_t N>
std::string_view nameIn(const std::array<CapName, N>& names, int code) {
    for (const CapName& n : names)
        if (n.code == code) return n.name;
    return {};
}

std::string extendedName(int code) {
    if (code >= kF1 && code <= kF10) return "F" + std::to_string(code - kF1 + 1);
    const std::string_view name = nameIn(kExtendedNames, code);
    return name.empty() ? "key " + std::to_string(code) : std::string(name);
}

std::string plainName(int code) {
    const std::string_view name = nameIn(kPlainNames, code);
    if (!name.empty()) return std::string(name);
    return encodeUtf8(std::u32string(1, kCp437ToUnicode[static_cast<std::size_t>(detail::upperCase(code))]));
}

}  // namespace

std::string keyCapName(const KeyOffer& offer) {
    if (offer.screenDump) return "Print Screen";
    if (offer.key.isExtended()) return extendedName(offer.key.code());
    return offer.key.isPlain() ? plainName(offer.key.code()) : std::string();
}

}  // namespace kestravo::platform
