// Keys as the programs read them: no key, an ordinary character (code page
// 437), or an extended key (function, arrow and paging keys) by its
// extended code. A character and an extended key may share a number ('H'
// and Up are both 72); a screen's key table says for each key whether it
// answers to that number alone or to the one exact key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestravo::platform {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kBackspace = 8;
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF8 = 66, kF9 = 67, kF10 = 68;
constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81;
constexpr int kIns = 82, kDel = 83;
constexpr int kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104, kAltF2 = 105;

struct Key {
    // Not "None": X11's headers make that a macro.
    enum class Kind : std::uint8_t { Empty, Plain, Extended };
    Kind kind = Kind::Empty;
    std::uint8_t value = 0;  // the character, or the extended code

    static constexpr Key none() { return {}; }
    static constexpr Key plain(int character) { return {Kind::Plain, static_cast<std::uint8_t>(character)}; }
    static constexpr Key extended(int code) { return {Kind::Extended, static_cast<std::uint8_t>(code)}; }

    constexpr bool isNone() const { return kind == Kind::Empty; }
    constexpr bool isPlain() const { return kind == Kind::Plain; }
    constexpr bool isExtended() const { return kind == Kind::Extended; }
    // The character or the extended code, whichever the key is; 0 for no key.
    constexpr int code() const { return value; }
    // Esc itself, not an extended key that shares its code.
    constexpr bool isExactlyEsc() const { return *this == plain(kEsc); }

    friend constexpr bool operator==(Key, Key) = default;
};

// What a row of a screen's key table answers to: every key of one code, a
// plain character and the extended key with that number alike, or one
// exact key.
struct KeyPattern {
    Key key;
    bool byCodeAlone = false;

    static constexpr KeyPattern anyWithCode(int code) { return {Key::extended(code), true}; }
    static constexpr KeyPattern exactly(Key key) { return {key, false}; }

    constexpr bool matches(Key read) const { return byCodeAlone ? read.code() == key.code() : read == key; }
    // The key a keyboard types for the row: its one exact key, or for a row
    // by code alone the key a PC keyboard gives that code: a control
    // character (Esc, Enter, Backspace) plain, every other code extended.
    constexpr Key typed() const {
        if (!byCodeAlone) return key;
        return key.code() < 32 ? Key::plain(key.code()) : Key::extended(key.code());
    }
};

// The first row of a screen's key table (rows with a KeyPattern `on`) that
// answers to the key read, or null.
template <class Row, std::size_t N>
constexpr const Row* findKeyRow(const std::array<Row, N>& table, Key read) {
    for (const Row& row : table)
        if (row.on.matches(read)) return &row;
    return nullptr;
}

}  // namespace kestravo::platform
