#include "model/ring_constants.h"

#include <cmath>
#include <numbers>

#include "model/copper_skin_effect.h"

namespace kestravo {

namespace {

constexpr double kMetresPerMm = 1e-3;
constexpr double kNanohenryPerHenry = 1e9;

bool isRing(double odMm, double idMm, double heightMm) { return idMm > 0 && idMm < odMm && heightMm > 0; }

}  // namespace

RingConstants rectangularRingConstants(double odMm, double idMm, double heightMm) {
    if (!isRing(odMm, idMm, heightMm)) return {};
    const double r1 = idMm / 2, r2 = odMm / 2, h = heightMm;
    const double ln = std::log(r2 / r1);
    RingConstants c;
    c.c1PerMm = 2 * std::numbers::pi / (h * ln);
    c.c2PerCubicMm = 2 * std::numbers::pi * (r2 - r1) / (h * h * r1 * r2 * ln * ln * ln);
    c.leMm = c.c1PerMm * c.c1PerMm / c.c2PerCubicMm;
    c.aeSquareMm = c.c1PerMm / c.c2PerCubicMm;
    c.veCubicMm = c.c1PerMm * c.c1PerMm * c.c1PerMm / (c.c2PerCubicMm * c.c2PerCubicMm);
    return c;
}

double alFromPermeability(double permeability, double c1PerMm) {
    if (!(c1PerMm > 0)) return 0;
    // µ0 (H/m) · µ / C1 (m⁻¹), in nH.
    return kMu0 * permeability / (c1PerMm / kMetresPerMm) * kNanohenryPerHenry;
}

}  // namespace kestravo
