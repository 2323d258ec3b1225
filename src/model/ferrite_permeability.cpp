#include "model/ferrite_permeability.h"

#include <algorithm>
#include <cmath>

namespace kestravo {

namespace {

double between(double from, double to, double share) { return from + share * (to - from); }

// The parts at f between the points below and above it, linear in log10 f.
ComplexPermeability interpolate(const ComplexPermeabilityPoint& below, const ComplexPermeabilityPoint& above,
                                double frequencyHz) {
    const double share = std::log10(frequencyHz / below.frequencyHz) / std::log10(above.frequencyHz / below.frequencyHz);
    return {between(below.real, above.real, share), between(below.imaginary, above.imaginary, share)};
}

}  // namespace

double ComplexPermeability::magnitude() const { return std::hypot(real, imaginary); }

bool withinPublishedPoints(const FerriteMaterial& material, double frequencyHz) {
    const auto& points = material.points;
    return !points.empty() && frequencyHz >= points.front().frequencyHz && frequencyHz <= points.back().frequencyHz;
}

Figure<ComplexPermeability> complexPermeabilityAt(const FerriteMaterial& material, double frequencyHz) {
    if (!withinPublishedPoints(material, frequencyHz)) return Figure<ComplexPermeability>::none(material.outsideData);
    const auto& points = material.points;
    // The first point at or above f; within the points there is one.
    const auto above = std::lower_bound(points.begin(), points.end(), frequencyHz,
                                        [](const ComplexPermeabilityPoint& p, double hz) { return p.frequencyHz < hz; });
    if (above->frequencyHz == frequencyHz) return Figure<ComplexPermeability>::of({above->real, above->imaginary});
    return Figure<ComplexPermeability>::of(interpolate(*(above - 1), *above, frequencyHz));
}

}  // namespace kestravo
