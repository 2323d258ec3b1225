// The maker's logo at the top of the splash screen: the initials "R&K" drawn
// large (a slanted R, an outline ampersand, an upright block K) and the word
// "SOFTWARE" in outline letters below, lit from the upper right. The initials
// flash through a run of colours while they are drawn and settle in red with
// a white highlight and a black shadow along their edges. Everything lies
// between x 58 and 566 and y 50 and 151 and is drawn from constant tables of
// lines and arcs.
#pragma once

#include "shared/rect.h"

namespace kestravo::splash {

// Where the logo may draw, in screen pixels (both ends included).
constexpr int kLogoLeft = 58, kLogoRight = 566, kLogoTop = 50, kLogoBottom = 151;

// The initials' boxes; the flash touches nothing outside them.
constexpr Rect kInitialRBox{58, 50, 172, 151};
constexpr Rect kInitialKBox{248, 50, 295, 101};

// Points well inside each initial's stroke, from which it is filled.
struct PixelPoint {
    int x, y;
};
constexpr PixelPoint kInitialRSeed{86, 125};
constexpr PixelPoint kInitialKSeed{255, 75};

constexpr int kFlashPasses = 56;
constexpr int kInitialsFinalColour = 4;  // red
// The colour of flash pass 1 to 56.
int flashColour(int pass);

// Draws the whole logo: ampersand, flash, bevel, "SOFTWARE". The text colour
// is left as it was.
void drawLogo();

// The parts of the logo, in the order drawLogo draws them.
void drawAmpersand();
void flashInitials();
void bevelInitials();
void drawSoftwareWord();

}  // namespace kestravo::splash
