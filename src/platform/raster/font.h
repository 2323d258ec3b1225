// The 8×16 and 8×8 glyph tables, indexed by code page 437 code. They are
// generated at build time from the Debian console fonts; each byte is one
// glyph row, most significant bit leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace kestravo::platform {

extern const std::array<std::array<std::uint8_t, 16>, 256> kGlyphs8x16;
extern const std::array<std::array<std::uint8_t, 8>, 256> kGlyphs8x8;

}  // namespace kestravo::platform
