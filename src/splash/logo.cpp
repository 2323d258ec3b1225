#include "splash/logo.h"

#include <array>
#include <span>

#include "platform/runtime/screen.h"

namespace kestravo::splash {

namespace pf = platform;

namespace {

constexpr int kCyan = 11, kBlack = 0, kWhite = 15;
// An initial's outline takes the colour of the flash pass that draws it.
constexpr int kPassColour = -1;

constexpr float kHalfPi = 1.5707964f, kThreeQuarterPi = 2.3561945f, kPi = 3.1415927f;
constexpr float kThreeHalfPi = 4.712389f, kSevenQuarterPi = 5.497787f, kTwoPi = 6.2831855f;

// One line or arc of the logo. An arc runs anticlockwise from start to end
// (radians) around the centre (x1, y1); aspect as for the screen's arcs.
struct Stroke {
    enum class Kind { Line, Arc } kind;
    float x1, y1, x2, y2;
    float r, start, end, aspect;
    int colour;
};

constexpr Stroke line(int x1, int y1, int x2, int y2, int colour = kPassColour) {
    return {Stroke::Kind::Line, float(x1), float(y1), float(x2), float(y2), 0, 0, 0, 1, colour};
}
constexpr Stroke arc(float cx, float cy, float r, float start, float end, float aspect, int colour = kPassColour) {
    return {Stroke::Kind::Arc, cx, cy, 0, 0, r, start, end, aspect, colour};
}
// A circle arc of "SOFTWARE" (aspect 1).
constexpr Stroke bend(float cx, float cy, float r, float start, float end, int colour) {
    return arc(cx, cy, r, start, end, 1.0f, colour);
}

void drawStroke(const Stroke& s, int colour, int dx = 0, int dy = 0) {
    if (s.kind == Stroke::Kind::Line)
        pf::line(int(s.x1) + dx, int(s.y1) + dy, int(s.x2) + dx, int(s.y2) + dy, colour);
    else
        pf::arc(s.x1 + float(dx), s.y1 + float(dy), s.r, colour, s.start, s.end, s.aspect);
}

void drawStrokes(std::span<const Stroke> strokes) {
    for (const Stroke& s : strokes) drawStroke(s, s.colour);
}

// ---- Ampersand: an open outline in light cyan ----
// Ten strokes make the top loop, the diagonal to the tail, the lower bowl
// and the raised arm; the joins close the loop's left side and its counter,
// carry the bowl round into the tail and give the bowl its counter.

constexpr std::array kAmpersand = {
    arc(202, 60, 11, 6.1f, 2.3f, 0.65f, kCyan),    // top loop, outside
    arc(203, 61, 5, 2.2f, 3.5f, 0.5f, kCyan),      // top loop's counter, left
    line(205, 69, 212, 62, kCyan),                 // top loop, lower right
    line(198, 63, 200, 65, kCyan),                 // top loop's counter, tip
    line(205, 70, 215, 80, kCyan),                 // diagonal, upper edge
    line(200, 75, 190, 85, kCyan),                 // lower bowl, upper left
    arc(201, 87.5f, 12, 2.9f, 5.1f, 0.5f, kCyan),  // lower bowl, outside
    line(215, 75, 221, 75, kCyan),                 // arm, top
    line(221, 75, 221, 85, kCyan),                 // arm, right
    line(221, 86, 235, 100, kCyan),                // tail, upper edge
    // The joins.
    arc(202, 60, 11, 2.3f, 3.6f, 0.65f, kCyan),        // top loop, left
    line(192, 63, 200, 75, kCyan),                     // waist, left
    arc(203, 61, 5, 5.0f, 2.2f, 0.5f, kCyan),          // top loop's counter, right
    line(200, 65, 204, 63, kCyan),                     // top loop's counter, foot
    line(215, 75, 215, 80, kCyan),                     // arm, left
    line(206, 93, 214, 89, kCyan),                     // lower bowl into the tail
    line(214, 89, 225, 100, kCyan),                    // tail, lower edge
    line(225, 100, 235, 100, kCyan),                   // tail, end
    line(204, 79, 197, 86, kCyan),                     // bowl's counter, upper left
    arc(204, 86, 7, kPi, kTwoPi, 0.45f, kCyan),        // bowl's counter, bottom
    line(211, 86, 204, 79, kCyan),                     // bowl's counter, right
};

// ---- Initials ----
// The R leans with its stem: the stem's left edge runs from (122, 50) to
// (60, 150), 0.62 pixels left per pixel down, and the stem is 20 wide. The
// bowl is an ellipse of aspect 1.1 around (143, 78); the counter is a closed
// D-shaped outline so the fill leaves it black.

constexpr float kBowlLegAngle = 4.9f;  // where the leg leaves the bowl

constexpr std::array kInitialROutline = {
    line(122, 50, 143, 50),                              // top
    arc(143, 78, 28, kBowlLegAngle, kHalfPi, 1.1f),      // bowl, outside
    line(148, 106, 161, 150),                            // leg, right edge
    line(161, 150, 137, 150),                            // leg, foot
    line(137, 150, 126, 114),                            // leg, left edge
    line(126, 114, 102, 114),                            // under the bowl
    line(102, 114, 80, 150),                             // stem, right edge
    line(80, 150, 60, 150),                              // stem, foot
    line(60, 150, 122, 50),                              // stem, left edge
    arc(139, 79, 15, kThreeHalfPi, kHalfPi, 1.1f),       // counter, curve
    line(139, 64, 133, 64),                              // counter, roof
    line(133, 64, 115, 94),                              // counter, stem side
    line(115, 94, 139, 94),                              // counter, floor
};

// The K is upright, 10-pixel strokes of straight lines: a stem, an arm up to
// the top right and a leg that leaves the arm's underside for the bottom right.
constexpr std::array kInitialKOutline = {
    line(250, 50, 260, 50),   // stem, top
    line(260, 50, 260, 67),   // stem, right edge above the arm
    line(260, 67, 277, 50),   // arm, upper edge
    line(277, 50, 291, 50),   // arm, top
    line(291, 50, 268, 73),   // arm, lower edge
    line(268, 73, 295, 100),  // leg, right edge
    line(295, 100, 281, 100), // leg, foot
    line(281, 100, 260, 79),  // leg, left edge
    line(260, 79, 260, 100),  // stem, right edge below the leg
    line(260, 100, 250, 100), // stem, foot
    line(250, 100, 250, 50),  // stem, left edge
};

// A bevel: copies of an edge, each moved one more (dx, dy) step, from step
// `first` for `count` copies. White on edges that face up or right, black on
// edges that face down or left.
struct Bevel {
    Stroke edge;
    int dx, dy;
    int first, count;
};

constexpr std::array kInitialRBevel = {
    Bevel{line(60, 150, 122, 50, kBlack), 1, 0, -2, 4},                        // stem, left
    Bevel{line(122, 50, 140, 50, kWhite), 0, 1, 0, 2},                         // top
    Bevel{arc(143, 78, 28, kBowlLegAngle, kHalfPi, 1.1f, kWhite), 1, 0, -3, 4}, // bowl, outside
    Bevel{line(148, 106, 161, 150, kWhite), 1, 0, -2, 3},                      // leg, right
    Bevel{line(161, 150, 137, 150, kBlack), 0, 1, -1, 3},                      // leg, foot
    Bevel{line(137, 150, 126, 114, kBlack), 1, 0, -1, 3},                      // leg, left
    Bevel{line(126, 114, 102, 114, kBlack), 0, 1, -1, 3},                      // under the bowl
    Bevel{line(102, 114, 80, 150, kWhite), 1, 0, -1, 2},                       // stem, right
    Bevel{line(80, 150, 60, 150, kBlack), 0, 1, -1, 3},                        // stem, foot
    Bevel{arc(139, 79, 15, kThreeHalfPi, kHalfPi, 1.1f, kBlack), 1, 0, 0, 4},  // counter, curve
    Bevel{line(139, 64, 133, 64, kBlack), 0, 1, -1, 2},                        // counter, roof
    Bevel{line(133, 64, 115, 94, kWhite), 1, 0, -1, 2},                        // counter, stem side
    Bevel{line(115, 94, 139, 94, kWhite), 0, 1, 0, 2},                         // counter, floor
};

constexpr std::array kInitialKBevel = {
    Bevel{line(250, 100, 250, 50, kBlack), 1, 0, -2, 4},  // stem, left
    Bevel{line(250, 50, 260, 50, kWhite), 0, 1, 0, 2},    // stem, top
    Bevel{line(260, 50, 260, 67, kWhite), 1, 0, -1, 2},   // stem, right above the arm
    Bevel{line(260, 67, 277, 50, kWhite), 0, 1, 0, 2},    // arm, upper edge
    Bevel{line(277, 50, 291, 50, kWhite), 0, 1, 0, 2},    // arm, top
    Bevel{line(291, 50, 268, 73, kWhite), 1, 0, -1, 2},   // arm, lower edge
    Bevel{line(268, 73, 295, 100, kWhite), 1, 0, -2, 3},  // leg, right
    Bevel{line(295, 100, 281, 100, kBlack), 0, 1, -1, 3}, // leg, foot
    Bevel{line(281, 100, 260, 79, kBlack), 1, 0, -1, 3},  // leg, left
    Bevel{line(260, 79, 260, 100, kWhite), 1, 0, -1, 2},  // stem, right below the leg
    Bevel{line(260, 100, 250, 100, kBlack), 0, 1, -1, 3}, // stem, foot
};

void drawBevel(std::span<const Bevel> bevels) {
    for (const Bevel& b : bevels)
        for (int i = b.first; i < b.first + b.count; ++i) drawStroke(b.edge, b.edge.colour, i * b.dx, i * b.dy);
}

// Outlines the initial in the colour and fills it up to that outline.
void paintInitial(std::span<const Stroke> outline, PixelPoint seed, int colour) {
    for (const Stroke& s : outline) drawStroke(s, colour);
    pf::floodFill(seed.x, seed.y, colour, colour);
}


// ---- "SOFTWARE": outline letters 28 pixels high, cyan edges facing up or
// right, black edges facing down or left ----

constexpr std::array kLetterS = {
    line(192, 110, 217, 110, kCyan),
    line(192, 115, 217, 115, kBlack),
    line(217, 110, 217, 115, kCyan),
    bend(192, 118, 8, 1.3f, 4.9f, kBlack),
    bend(192, 118, 3, 1.3f, 4.9f, kCyan),
    line(192, 121, 212, 121, kCyan),
    line(192, 126, 212, 126, kBlack),
    bend(212, 129, 8, 4.5f, 1.7f, kCyan),
    bend(212, 129, 3, 4.5f, 1.7f, kBlack),
    line(185, 132, 210, 132, kCyan),
    line(185, 137, 210, 137, kBlack),
    line(185, 132, 185, 137, kBlack),
};

// O: a rounded ring, corners around (237, 118), (263, 118), (237, 129) and
// (263, 129), outside radius 8, inside 3.
constexpr std::array kLetterO = {
    line(263, 137, 237, 137, kBlack),
    bend(237, 129, 8, kPi, kThreeHalfPi, kBlack),
    line(229, 129, 229, 118, kBlack),
    bend(237, 118, 8, kThreeQuarterPi, kPi, kBlack),
    bend(263, 129, 8, kThreeHalfPi, kSevenQuarterPi, kBlack),
    line(237, 115, 263, 115, kBlack),
    bend(263, 118, 3, 0, kHalfPi, kBlack),
    line(266, 118, 266, 129, kBlack),
    bend(263, 129, 3, kSevenQuarterPi, kTwoPi, kBlack),
    bend(237, 118, 3, kHalfPi, kThreeQuarterPi, kBlack),
    line(237, 110, 263, 110, kCyan),
    bend(263, 118, 8, 0, kHalfPi, kCyan),
    line(271, 118, 271, 129, kCyan),
    bend(263, 129, 8, kSevenQuarterPi, kTwoPi, kCyan),
    bend(237, 118, 8, kHalfPi, kThreeQuarterPi, kCyan),
    line(237, 132, 263, 132, kCyan),
    bend(237, 129, 3, kPi, kThreeHalfPi, kCyan),
    line(234, 118, 234, 129, kCyan),
    bend(237, 118, 3, kThreeQuarterPi, kPi, kCyan),
    bend(263, 129, 3, kThreeHalfPi, kSevenQuarterPi, kCyan),
};

// F: a stem from x 280 to 285, the top bar to x 320, the middle bar to 312;
// the top left bend around (288, 118).
constexpr std::array kLetterF = {
    line(288, 115, 320, 115, kBlack),
    line(312, 126, 285, 126, kBlack),
    line(285, 137, 280, 137, kBlack),
    line(280, 137, 280, 118, kBlack),
    bend(288, 118, 8, kThreeQuarterPi, kPi, kBlack),
    bend(288, 118, 3, kHalfPi, kThreeQuarterPi, kBlack),
    bend(288, 118, 8, kHalfPi, kThreeQuarterPi, kCyan),
    line(288, 110, 320, 110, kCyan),
    line(320, 110, 320, 115, kCyan),
    bend(288, 118, 3, kThreeQuarterPi, kPi, kCyan),
    line(285, 118, 285, 121, kCyan),
    line(285, 121, 312, 121, kCyan),
    line(312, 121, 312, 126, kCyan),
    line(285, 126, 285, 137, kCyan),
};

// T: the bar from x 330 to 370, the stem from 347 to 352.
constexpr std::array kLetterT = {
    line(370, 115, 352, 115, kBlack),
    line(352, 137, 347, 137, kBlack),
    line(347, 137, 347, 115, kBlack),
    line(347, 115, 330, 115, kBlack),
    line(330, 115, 330, 110, kBlack),
    line(330, 110, 370, 110, kCyan),
    line(370, 110, 370, 115, kCyan),
    line(352, 115, 352, 137, kCyan),
};

// W: four slanted strokes about 6 wide, the middle peak at y 112.
constexpr std::array kLetterW = {
    line(391, 128, 397, 112, kBlack),
    line(409, 128, 415, 110, kBlack),
    line(412, 137, 406, 137, kBlack),
    line(406, 137, 400, 121, kBlack),
    line(394, 137, 388, 137, kBlack),
    line(388, 137, 379, 110, kBlack),
    line(379, 110, 385, 110, kCyan),
    line(385, 110, 391, 128, kCyan),
    line(397, 112, 403, 112, kCyan),
    line(403, 112, 409, 128, kCyan),
    line(415, 110, 421, 110, kCyan),
    line(421, 110, 412, 137, kCyan),
    line(400, 121, 394, 137, kCyan),
};

// A: two legs 5 wide under a round-shouldered top, the crossbar from y 121
// to 127.
constexpr std::array kLetterA = {
    line(431, 137, 431, 118, kBlack),
    bend(439, 118, 8, kThreeQuarterPi, kPi, kBlack),
    line(473, 137, 468, 137, kBlack),
    line(468, 137, 468, 127, kBlack),
    line(468, 127, 436, 127, kBlack),
    line(436, 137, 431, 137, kBlack),
    line(439, 115, 465, 115, kBlack),
    bend(465, 118, 3, 0, kHalfPi, kBlack),
    line(468, 118, 468, 121, kBlack),
    bend(439, 118, 3, kHalfPi, kThreeQuarterPi, kBlack),
    bend(439, 118, 8, kHalfPi, kThreeQuarterPi, kCyan),
    line(439, 110, 465, 110, kCyan),
    bend(465, 118, 8, 0, kHalfPi, kCyan),
    line(473, 118, 473, 137, kCyan),
    line(436, 127, 436, 137, kCyan),
    bend(439, 118, 3, kThreeQuarterPi, kPi, kCyan),
    line(436, 118, 436, 121, kCyan),
    line(436, 121, 468, 121, kCyan),
};

// R: a stem 5 wide, the bowl a half round of radius 8 around (510, 118), the
// leg slanting from the bowl's foot to x 518.
constexpr std::array kLetterR = {
    line(481, 137, 481, 118, kBlack),
    bend(489, 118, 8, kThreeQuarterPi, kPi, kBlack),
    line(518, 137, 512, 137, kBlack),
    line(512, 137, 505, 126, kBlack),
    line(505, 126, 486, 126, kBlack),
    line(486, 137, 481, 137, kBlack),
    line(489, 115, 510, 115, kBlack),
    bend(510, 118, 3, kThreeHalfPi, kHalfPi, kBlack),
    bend(489, 118, 3, kHalfPi, kThreeQuarterPi, kBlack),
    bend(489, 118, 8, kHalfPi, kThreeQuarterPi, kCyan),
    line(489, 110, 510, 110, kCyan),
    bend(510, 118, 8, kThreeHalfPi, kHalfPi, kCyan),
    line(510, 126, 511, 126, kCyan),
    line(511, 126, 518, 137, kCyan),
    line(486, 126, 486, 137, kCyan),
    line(486, 121, 510, 121, kCyan),
    bend(489, 118, 3, kThreeQuarterPi, kPi, kCyan),
    line(486, 118, 486, 121, kCyan),
};

// E: a stem 5 wide, three bars, the top and bottom left bends around
// (534, 118) and (534, 129).
constexpr std::array kLetterE = {
    line(566, 115, 534, 115, kBlack),
    bend(534, 118, 3, kHalfPi, kThreeQuarterPi, kBlack),
    line(562, 126, 531, 126, kBlack),
    line(566, 137, 534, 137, kBlack),
    bend(534, 129, 8, kPi, kThreeHalfPi, kBlack),
    line(526, 129, 526, 118, kBlack),
    bend(534, 118, 8, kThreeQuarterPi, kPi, kBlack),
    bend(534, 118, 8, kHalfPi, kThreeQuarterPi, kCyan),
    line(534, 110, 566, 110, kCyan),
    line(566, 110, 566, 115, kCyan),
    bend(534, 118, 3, kThreeQuarterPi, kPi, kCyan),
    line(531, 118, 531, 121, kCyan),
    line(531, 121, 562, 121, kCyan),
    line(562, 121, 562, 126, kCyan),
    line(531, 126, 531, 129, kCyan),
    bend(534, 129, 3, kPi, kThreeHalfPi, kCyan),
    line(534, 132, 566, 132, kCyan),
    line(566, 132, 566, 137, kCyan),
};

// The ten-colour cycle of flash passes 2 to 55.
constexpr std::array kFlashCycle = {4, 6, 12, 14, 15, 14, 12, 6, 4, 4};

}  // namespace

int flashColour(int pass) {
    if (pass <= 1) return 2;
    if (pass >= kFlashPasses) return kInitialsFinalColour;
    return kFlashCycle[static_cast<std::size_t>(pass - 2) % kFlashCycle.size()];
}

void drawAmpersand() { drawStrokes(kAmpersand); }

void flashInitials() {
    for (int pass = 1; pass <= kFlashPasses; ++pass) {
        const int colour = flashColour(pass);
        paintInitial(kInitialROutline, kInitialRSeed, colour);
        paintInitial(kInitialKOutline, kInitialKSeed, colour);
    }
}

void bevelInitials() {
    drawBevel(kInitialRBevel);
    drawBevel(kInitialKBevel);
}

void drawSoftwareWord() {
    for (std::span<const Stroke> letter : {std::span<const Stroke>(kLetterS), std::span<const Stroke>(kLetterO),
                                           std::span<const Stroke>(kLetterF), std::span<const Stroke>(kLetterT),
                                           std::span<const Stroke>(kLetterW), std::span<const Stroke>(kLetterA),
                                           std::span<const Stroke>(kLetterR), std::span<const Stroke>(kLetterE)})
        drawStrokes(letter);
}

void drawLogo() {
    drawAmpersand();
    flashInitials();
    bevelInitials();
    drawSoftwareWord();
}

}  // namespace kestravo::splash
