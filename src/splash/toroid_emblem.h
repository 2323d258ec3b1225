// The splash screen's toroid emblem: a wound iron-powder ring seen almost
// edge on, with its side, front face, nine wire turns and two leads. The
// picture is a constant table of primitives placed relative to an origin;
// the splash draws it once still and again on every animation pass.
#pragma once

#include <array>

namespace kestravo::splash {

// Which colour a primitive takes: the ring's side (A), its front face (B),
// the winding, or the fixed light grey of the leads' bent ends.
enum class EmblemColour { Side, Face, Winding, LeadEnd };

struct EmblemPrimitive {
    enum class Kind { Arc, Ellipse, Line, Fill } kind;
    float x, y;         // arc or ellipse centre, line start, fill seed (from the origin)
    float x2, y2;       // line end
    float r;            // radius of an arc or ellipse
    EmblemColour colour;  // drawing colour; for a fill also its border colour
    float start, end;   // arc angles in radians, anticlockwise
    float aspect;       // vertical-to-horizontal radius ratio
};

namespace detail {
using K = EmblemPrimitive::Kind;
using C = EmblemColour;
constexpr EmblemPrimitive arc(float x, float y, float r, C c, float start, float end, float aspect) {
    return {K::Arc, x, y, 0, 0, r, c, start, end, aspect};
}
constexpr EmblemPrimitive ellipse(float x, float y, float r, C c, float aspect) {
    return {K::Ellipse, x, y, 0, 0, r, c, 0, 0, aspect};
}
constexpr EmblemPrimitive line(float x1, float y1, float x2, float y2, C c) {
    return {K::Line, x1, y1, x2, y2, 0, c, 0, 0, 1};
}
constexpr EmblemPrimitive fill(float x, float y, C c) { return {K::Fill, x, y, 0, 0, 0, c, 0, 0, 1}; }
}  // namespace detail

// In drawing order: the side and the hole's outline, filled in A; the face,
// filled in B; the nine turns; the leads and their bent ends.
inline constexpr std::array<EmblemPrimitive, 24> kToroidEmblem = {{
    detail::arc(-4, 0, 25, EmblemColour::Side, 1.3f, 4.9f, 1.6f),
    detail::arc(10, 0, 25, EmblemColour::Side, 1.3f, 4.9f, 1.6f),
    detail::line(-5, -25, 6, -25, EmblemColour::Side),
    detail::line(-5, 25, 6, 25, EmblemColour::Side),
    detail::ellipse(11, 0, 15, EmblemColour::Side, 1.7f),
    detail::arc(0, 0, 15, EmblemColour::Side, 5.5f, 0.8f, 1.7f),
    detail::fill(-15, 0, EmblemColour::Side),
    detail::fill(15, 0, EmblemColour::Side),
    detail::ellipse(11, 0, 15, EmblemColour::Face, 1.7f),
    detail::ellipse(11, 0, 25, EmblemColour::Face, 1.6f),
    detail::fill(24, 0, EmblemColour::Face),
    detail::arc(-6, -12, 14, EmblemColour::Winding, 5.7f, 3.5f, 0.55f),
    detail::arc(-1, -18, 15, EmblemColour::Winding, 5.2f, 3.3f, 0.7f),
    detail::arc(5, -20, 15, EmblemColour::Winding, 4.8f, 2.8f, 0.7f),
    detail::arc(10, -15, 15, EmblemColour::Winding, 4.3f, 1.1f, 0.6f),
    detail::arc(11, -6, 18, EmblemColour::Winding, 4.4f, 0.6f, 0.3f),
    detail::arc(10, 10, 18, EmblemColour::Winding, 5.7f, 1.9f, 0.3f),
    detail::arc(-10, -3, 13, EmblemColour::Winding, 6.1f, 3.7f, 0.3f),
    detail::arc(-9, 7, 13, EmblemColour::Winding, 2.7f, 0.2f, 0.3f),
    detail::arc(7, 21, 18, EmblemColour::Winding, 6.05f, 1.5f, 0.5f),
    detail::line(25, 22, 25, 40, EmblemColour::Winding),
    detail::line(-11, 22, -11, 40, EmblemColour::Winding),
    detail::arc(36, 42, 11, EmblemColour::LeadEnd, 3, 4.7f, 0.8f),
    detail::arc(-21, 42, 10, EmblemColour::LeadEnd, 4.5f, 0.1f, 0.7f),
}};

// The colour of the leads' bent ends (light grey).
constexpr int kLeadEndColour = 7;
// The winding colour when it is fixed (red).
constexpr int kFixedWindingColour = 4;

// Draws the emblem with its origin at (x0, y0), side colour a and face colour
// b. A fixed winding is red; otherwise this call draws it in a random colour
// 0 to 15.
void drawToroidEmblem(int x0, int y0, int a, int b, bool fixedWinding);

}  // namespace kestravo::splash
