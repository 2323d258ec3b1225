// The screen's 16 colours as ink on white paper. Black screen is white
// paper; white and light grey are black ink; every other colour is kept where
// it reads on white (a contrast of at least 4.5 : 1) and darkened, keeping
// its hue, where it does not.
#pragma once

#include <array>

#include "platform/layout/page_description.h"

namespace kestravo::platform {

constexpr InkColour kPaperWhite = 0xFFFFFF;

constexpr std::array<InkColour, 16> kPaperPalette = {
    kPaperWhite,  // 0 black: the paper
    0x0000AA,     // 1 blue
    0x008900,     // 2 green, darkened
    0x008484,     // 3 cyan, darkened
    0xAA0000,     // 4 red
    0xAA00AA,     // 5 magenta
    0xAA5500,     // 6 brown
    0x000000,     // 7 light grey: black ink
    0x555555,     // 8 dark grey
    0x5555FF,     // 9 light blue
    0x2D872D,     // 10 light green, darkened
    0x2B8282,     // 11 light cyan, darkened
    0xD14545,     // 12 light red, darkened
    0xBC3EBC,     // 13 light magenta, darkened
    0x8A6D00,     // 14 yellow: dark gold
    0x000000,     // 15 white: black ink
};

constexpr InkColour paperInk(int colour) { return kPaperPalette[static_cast<unsigned>(colour) & 15]; }

}  // namespace kestravo::platform
