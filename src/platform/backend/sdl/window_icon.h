// The window's icon: the splash screen's emblem, square, as ARGB words row
// by row (alpha in the top byte), made at build time from the same drawing
// as the desktop icon.
#pragma once

#include <cstdint>

namespace kestravo::platform {

struct WindowIcon {
    int size;                     // pixels across and down
    const std::uint32_t* pixels;  // size × size
};

WindowIcon windowIcon();

}  // namespace kestravo::platform
