// The SDL2 back end: a window that shows the surface scaled by a whole
// factor, the keyboard, the mouse with a pointer of our own, square-wave
// tones, F11 for full screen and Print Screen for a PNG screen dump.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace kestravo::platform {

// The window's frame: an animation alone is shown at most 24 times a second,
// its pauses made up in between, so the sketches keep their pace. Every
// picture costs a wake-up of the program and one of the X server; the
// sketches are flickers of random colours, which look the same at 24
// pictures a second as at 30 or 60, and cost a fifth less than at 30.
inline constexpr double kWindowFrameSeconds = 1.0 / 24;

// Opens the window (throws when there is none to be had) as a back end
// that shows an animation at most once every frameSeconds.
std::unique_ptr<Backend> makeSdlBackend(double frameSeconds = kWindowFrameSeconds);

}  // namespace kestravo::platform
