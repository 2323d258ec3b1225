// kestravo-splash: the maker's logo and contact panel, "CONTINUE Y/N", and
// the launch of the designer.
#pragma once

namespace kestravo::splash {

// Runs the splash screen to its end.
void runSplash();

}  // namespace kestravo::splash
