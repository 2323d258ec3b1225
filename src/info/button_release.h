// The left mouse button across a change of screen. A click that closes a
// screen, or opens one, is still held when the next screen starts reading
// the mouse; these keep it from acting there as well (a click on ESC that
// closes the help would otherwise end the program from the menu under it).
#pragma once

namespace kestravo {

// Reads the keyboard (so the platform sees the mouse) until the left button
// is up; keys typed meanwhile are dropped.
void waitForLeftButtonRelease();

}  // namespace kestravo
