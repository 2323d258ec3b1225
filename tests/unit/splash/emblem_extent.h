// The pixel rectangle the toroid emblem can reach, worked out from its table
// of primitives: line ends, and points sampled along each arc and ellipse,
// widened by a pixel for rounding.
#pragma once

#include <algorithm>
#include <cmath>

#include "shared/rect.h"
#include "splash/toroid_emblem.h"

namespace kestravo::splash::testing {

// Folds every primitive of the emblem's table into running minimum and maximum coordinates, then
// shifts them by the origin and rounds outwards into a rectangle. Lines give their two ends, fills
// only their seed point, and curves a series of sampled points.
inline Rect emblemExtent(int x0, int y0) {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    constexpr double kTwoPi = 6.283185307179586;
    for (const EmblemPrimitive& p : kToroidEmblem) {
        switch (p.kind) {
            case EmblemPrimitive::Kind::Line:
                take(p.x, p.y);
                take(p.x2, p.y2);
                break;
            case EmblemPrimitive::Kind::Fill:
                take(p.x, p.y);
                break;
            case EmblemPrimitive::Kind::Arc:
            case EmblemPrimitive::Kind::Ellipse: {
                // The larger radius is always r: r 40 with aspect 2 gives 20 by 40, with aspect
                // 0.5 it gives 40 by 20.
                const double rx = p.aspect > 1 ? p.r / p.aspect : p.r;
                const double ry = p.aspect > 1 ? p.r : p.r * p.aspect;
                double start = 0, sweep = kTwoPi;
                if (p.kind == EmblemPrimitive::Kind::Arc) {
                    start = p.start;
                    // An arc may pass through angle zero: start 5 and end 1 sweep about 2.28, not
                    // -4.
                    sweep = p.end >= p.start ? p.end - p.start : p.end + kTwoPi - p.start;
                }
                for (int i = 0; i <= 2000; ++i) {
                    const double a = start + sweep * i / 2000;
                    // Screen y grows downwards, hence the minus.
                    take(p.x + rx * std::cos(a), p.y - ry * std::sin(a));
                }
                break;
            }
        }
    }
    return {x0 + static_cast<int>(std::floor(left)) - 1, y0 + static_cast<int>(std::floor(top)) - 1,
            x0 + static_cast<int>(std::ceil(right)) + 1, y0 + static_cast<int>(std::ceil(bottom)) + 1};
}

}  // namespace kestravo::splash::testing
