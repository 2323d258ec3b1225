// kestravo-splash: the maker's logo and contact panel, the toroid emblem and
// "CONTINUE Y/N". While it waits for Y or N the emblem cycles through the
// core materials' colour codes and a question mark blinks; Y runs the
// designer `kestravo` and waits for it, N ends at once.
#pragma once

namespace kestravo::splash {

// Runs the splash screen to its end; never returns.
[[noreturn]] void runSplash();

// The emblem's side and face colours for an animation pass.
struct EmblemColours {
    int side;
    int face;
};
// The colours a pass with this counter value shows. Above kLastCounter the
// pass shows kWrapColours and the counter starts again from 1.
EmblemColours emblemColoursFor(int counter);
constexpr int kLastCounter = 1900;
constexpr EmblemColours kWrapColours{1, 14};

}  // namespace kestravo::splash
