// The SDL2 back end: a window that shows the surface scaled by a whole
// factor, the keyboard, the mouse with a pointer of our own, square-wave
// tones, F11 for full screen and Print Screen for a PNG screen dump.
#pragma once

#include <functional>

namespace kestravo::platform {

// Opens the window, installs the SDL back end, runs the program and returns
// its exit status once it ends (through endProgram or the window closing).
int runWithSdlBackend(const std::function<void()>& program);

}  // namespace kestravo::platform
