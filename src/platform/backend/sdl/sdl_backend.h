// The SDL2 back end: a window that shows the surface scaled by a whole
// factor, the keyboard, the mouse with a pointer of our own, square-wave
// tones, F11 for full screen and Print Screen for a PNG screen dump.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace kestravo::platform {

// Opens the window (throws when there is none to be had) as a back end.
std::unique_ptr<Backend> makeSdlBackend();

}  // namespace kestravo::platform
