#include "splash/toroid_emblem.h"

#include <cmath>

#include "platform/runtime/screen.h"

namespace kestravo::splash {

namespace pf = platform;

namespace {

int colourOf(EmblemColour role, int a, int b, int winding) {
    switch (role) {
        case EmblemColour::Side:
            return a;
        case EmblemColour::Face:
            return b;
        case EmblemColour::Winding:
            return winding;
        case EmblemColour::LeadEnd:
            break;
    }
    return kLeadEndColour;
}

// A random palette index 0 to 15: a random number scaled by 15 and rounded
// to the nearest whole number.
int randomWindingColour() { return static_cast<int>(std::nearbyint(pf::randomNumber() * 15.0f)); }

void drawPrimitive(const EmblemPrimitive& p, int x0, int y0, int colour) {
    const float cx = static_cast<float>(x0) + p.x, cy = static_cast<float>(y0) + p.y;
    switch (p.kind) {
        case EmblemPrimitive::Kind::Arc:
            pf::arc(cx, cy, p.r, colour, p.start, p.end, p.aspect);
            break;
        case EmblemPrimitive::Kind::Ellipse:
            pf::circle(cx, cy, p.r, colour, p.aspect);
            break;
        case EmblemPrimitive::Kind::Line:
            pf::line(x0 + static_cast<int>(p.x), y0 + static_cast<int>(p.y), x0 + static_cast<int>(p.x2),
                     y0 + static_cast<int>(p.y2), colour);
            break;
        case EmblemPrimitive::Kind::Fill:
            pf::floodFill(x0 + static_cast<int>(p.x), y0 + static_cast<int>(p.y), colour, colour);
            break;
    }
}

}  // namespace

void drawToroidEmblem(int x0, int y0, int a, int b, bool fixedWinding) {
    const int winding = fixedWinding ? kFixedWindingColour : randomWindingColour();
    for (const EmblemPrimitive& p : kToroidEmblem) drawPrimitive(p, x0, y0, colourOf(p.colour, a, b, winding));
}

}  // namespace kestravo::splash
