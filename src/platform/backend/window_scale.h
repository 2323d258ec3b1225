// The window's scale factor: KESTRAVO_SCALE when it is a whole number from 1
// to 8, else the largest factor at which the 640 × 480 screen and a window
// frame fit the desktop. A setting that cannot be used, or one that makes the
// window larger than the desktop (used all the same: the user asked for it),
// comes with a warning for standard error.
#pragma once

#include <string>

namespace kestravo::platform {

inline constexpr int kMaxScale = 8;
inline constexpr int kFrameAllowance = 48;  // desktop pixels left for the window's title bar

struct ScaleChoice {
    int scale = 1;
    std::string warning;  // "" when the choice needs no word
};

// setting: the environment's text, or null when unset; the desktop's usable
// size in pixels (0 × 0 when unknown).
ScaleChoice chooseWindowScale(const char* setting, int desktopWidth, int desktopHeight);

}  // namespace kestravo::platform
