// The SDL2 back end: a window that shows the surface scaled by a whole
// factor, the keyboard, the mouse with a pointer of our own, square-wave
// tones, F11 for full screen and Print Screen for a PNG screen dump.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace kestravo::platform {

// The window's frame: an animation alone is shown at most 30 times a second,
// its pauses made up in between, so the sketches and the splash keep their
// pace. Every picture wakes the X server too; at 60 a second the bolt cost
// the server twice its wake-ups and a quarter more processor time than now.
inline constexpr double kWindowFrameSeconds = 1.0 / 30;

// Opens the window (throws when there is none to be had) as a back end
// that shows an animation at most once every frameSeconds.
std::unique_ptr<Backend> makeSdlBackend(double frameSeconds = kWindowFrameSeconds);

}  // namespace kestravo::platform
