#include "model/flux_density.h"

#include <numbers>

#include "model/copper_skin_effect.h"

namespace kestravo {

namespace {

constexpr double kGaussPerTesla = 1e4;
constexpr double kMetresPerCm = 0.01;
// Flux density from volts: B (G) = V·10⁸ / (4.44 f N Ae) with Ae in cm².
constexpr double kGaussFromVoltSecondsPerCm2 = 1e8;

}  // namespace

double sineFormFactor() { return std::numbers::pi * std::numbers::sqrt2; }

double peakGaussFromVolts(double voltsRms, double frequencyHz, double turns, double areaCm2) {
    return voltsRms * kGaussFromVoltSecondsPerCm2 / (sineFormFactor() * frequencyHz * turns * areaCm2);
}

double gaussPerPeakAmp(double permeability, double turns, double pathLengthCm) {
    return kGaussPerTesla * kMu0 * permeability * turns / (pathLengthCm * kMetresPerCm);
}

}  // namespace kestravo
