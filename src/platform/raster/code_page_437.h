// Code page 437: the character set of the screen grid and of the printer.
// Texts in the source are UTF-8; they are turned into code page 437 here,
// once, at the boundary (glyph look-up and printer bytes).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestravo::platform {

// Unicode code point of each code page 437 code, with the graphic characters
// of codes 1 to 31 and 127 (☺ ☻ ♥ … ► ◄ ↕ … ▲ ▼, ⌂).
extern const std::array<char32_t, 256> kCp437ToUnicode;

// The code page 437 code of a code point, or -1 when it has none. A few
// look-alikes map too: Greek µ and the Ohm sign, ◀ and ▶.
int unicodeToCp437(char32_t codePoint);

// Decodes UTF-8; a malformed byte decodes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The code point of a multi-byte sequence (or U+FFFD) at text[i], moving
// i past it.
char32_t nextMultiByteCodePoint(std::string_view text, std::size_t& i);
// Decodes the code point at text[i] and moves i past it. Inline, as every
// printed character passes here a few times: ASCII costs a compare.
inline char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    return nextMultiByteCodePoint(text, i);
}
std::string encodeUtf8(std::u32string_view text);

// UTF-8 text as code page 437 bytes; a character outside the code page
// becomes '?'.
std::string utf8ToCp437(std::string_view text);

// Number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace kestravo::platform
