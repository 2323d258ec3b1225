// Turning SDL keyboard events into key texts. Ordinary characters arrive as
// text events (shift and caps lock already applied); Enter, Esc, Backspace
// and the function, arrow and paging keys as key events.
#pragma once

#include <SDL.h>

#include <string>

namespace kestravo::platform {

// The key text of a key press, or "" when the key only types text (which
// arrives as a text event) or means nothing to the programs.
std::string keyTextForKeyDown(const SDL_KeyboardEvent& event);
// The key text of a text event: one code page 437 character, or "" for text
// that has none, or when Alt is held (Alt combinations never type).
std::string keyTextForTextInput(const SDL_TextInputEvent& event, Uint16 modifiers);

}  // namespace kestravo::platform
