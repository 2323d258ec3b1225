#include "model/working_frequency.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "model/copper_skin_effect.h"
#include "model/flux_density.h"
#include "model/iron_powder_data.h"
#include "model/iron_powder_fits.h"
#include "model/toroid_heating.h"

namespace kestravo {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kGaussPerTesla = 1e4;
constexpr double kMilliTeslaPerGauss = 0.1;
constexpr double kMilliwattsPerWatt = 1e3;
constexpr double kHenryPerNanohenry = 1e-9;

constexpr std::string_view kFrequencyRefused = "the frequency must be from 1 kHz to 1 GHz";
constexpr std::string_view kNoWinding = "the design has no winding (no core, permeability, wire or turns)";
constexpr std::string_view kNoWire = "the design has no wire resistance";
constexpr std::string_view kBadDrive = "the drive must be a finite number above 0";
constexpr std::string_view kBadRiseLimit = "the temperature-rise limit must be a finite number above 0";
constexpr std::string_view kBeyondRange = "the figures pass the range of numbers the estimates hold";

bool hasWire(const DesignResult& d) { return d.wireDia > 0 && d.dcResistance > 0; }

bool hasWinding(const DesignResult& d) {
    return hasWire(d) && d.turns360 > 0 && d.inductance > 0 && d.permeability > 0 && d.crossSection > 0 &&
           d.pathLength > 0 && d.coreVolume > 0;
}

double copperRatio(const DesignResult& d, double frequencyHz) {
    return roundWireResistanceRatio(d.wireDia * kMetresPerInch, frequencyHz);
}

// The permeability the winding sees at f: the design's µ scaled by the share
// of its low-frequency permeability the mix keeps there.
double workingPermeability(const DesignResult& d, const IronPowderMaterial& m, double frequencyHz) {
    return d.permeability * permeabilityShare(m.permeability, frequencyHz);
}

// Peak flux density (G) per peak ampere: B = µ0·µ·N·I/le.
double designGaussPerPeakAmp(const DesignResult& d, double permeability) {
    return gaussPerPeakAmp(permeability, d.turns360, d.pathLength);
}

// The core's series resistance at small signal. With I_peak through N turns
// the peak flux density is B = k·I_peak, k = designGaussPerPeakAmp. At small B the
// fit's first term falls as B³ and only d·f²·B² is left, so the core loses
// P = d·f²·k²·I_peak²·Ve mW. A series resistance R loses I_peak²·R/2 W, so
// R = 2·P/I_peak² = 2·10⁻³·d·f²·k²·Ve Ω, the same at every current.
double smallSignalCoreResistance(const DesignResult& d, const IronPowderMaterial& m, double frequencyHz) {
    const double k = designGaussPerPeakAmp(d, workingPermeability(d, m, frequencyHz));
    const double milliwattsPerPeakAmpSquared = smallSignalLossPerGaussSquared(m.loss, frequencyHz) * k * k * d.coreVolume;
    return 2 * milliwattsPerPeakAmpSquared / kMilliwattsPerWatt;
}

FrequencyEstimate workAtFrequency(const DesignResult& d, const IronPowderMaterial& m, double frequencyHz) {
    FrequencyEstimate e;
    e.frequencyHz = frequencyHz;
    e.skinDepthMm = copperSkinDepth(frequencyHz) * 1e3;
    e.skinEffectRatio = copperRatio(d, frequencyHz);
    e.acResistanceOhm = d.dcResistance * e.skinEffectRatio;
    e.permeability = permeabilityAt(m.permeability, frequencyHz);
    e.inductanceNanohenry = d.inductance * permeabilityShare(m.permeability, frequencyHz);
    e.reactanceOhm = reactanceOhms(e.inductanceNanohenry, frequencyHz);
    e.coreLossResistanceOhm = smallSignalCoreResistance(d, m, frequencyHz);
    e.q = e.reactanceOhm / (e.acResistanceOhm + e.coreLossResistanceOhm);
    return e;
}

bool isFiniteEstimate(const FrequencyEstimate& e) {
    for (const double v : {e.skinDepthMm, e.skinEffectRatio, e.acResistanceOhm, e.permeability,
                           e.inductanceNanohenry, e.reactanceOhm, e.coreLossResistanceOhm, e.q})
        if (!std::isfinite(v)) return false;
    return true;
}

// The small-signal estimate, or its refusal, and the material it came from.
struct Worked {
    Figure<FrequencyEstimate> estimate;
    IronPowderMaterial material;
};

Worked refuse(std::string_view reason) { return {Figure<FrequencyEstimate>::none(reason), {}}; }

Worked workEstimate(const DesignResult& d, double frequencyHz) {
    if (const std::string_view refusal = frequencyRefusal(frequencyHz); !refusal.empty()) return refuse(refusal);
    if (!hasWinding(d)) return refuse(kNoWinding);
    const Figure<IronPowderMaterial> material = publishedMaterial(d.mixName);
    if (!material) return refuse(material.reason);
    const FrequencyEstimate e = workAtFrequency(d, *material.value, frequencyHz);
    if (!isFiniteEstimate(e)) return refuse(kBeyondRange);
    return {Figure<FrequencyEstimate>::of(e), *material.value};
}

template <typename Member>
Figure<double> oneFigure(const DesignResult& d, double frequencyHz, Member member) {
    const Figure<FrequencyEstimate> e = workEstimate(d, frequencyHz).estimate;
    if (!e) return Figure<double>::none(e.reason);
    return Figure<double>::of((*e.value).*member);
}

double seriesImpedance(const FrequencyEstimate& e) {
    return std::hypot(e.acResistanceOhm + e.coreLossResistanceOhm, e.reactanceOhm);
}

// Peak flux density (G) a drive sets up: from volts by the transformer
// equation, from amps by the winding's ampere-turns.
double drivenPeakGauss(const DesignResult& d, const IronPowderMaterial& m, double frequencyHz, Drive drive) {
    if (drive.kind == Drive::Kind::voltsRms)
        return peakGaussFromVolts(drive.value, frequencyHz, d.turns360, d.crossSection);
    return designGaussPerPeakAmp(d, workingPermeability(d, m, frequencyHz)) * drive.value * std::numbers::sqrt2;
}

std::string formatWarning(const char* format, double first, double second) {
    char text[160];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

std::vector<std::string> driveWarnings(const DriveEstimate& e, const IronPowderMaterial& m, double riseLimitCelsius) {
    std::vector<std::string> warnings;
    if (e.temperatureRiseCelsius > riseLimitCelsius)
        warnings.push_back(formatWarning("temperature rise %.0f °C passes the %.0f °C limit", e.temperatureRiseCelsius,
                                         riseLimitCelsius));
    const double halfSaturationGauss = m.saturationTesla * kGaussPerTesla / 2;
    if (e.peakFluxGauss > halfSaturationGauss)
        warnings.push_back(formatWarning("peak flux %.0f G passes half the mix's saturation (%.0f G)", e.peakFluxGauss,
                                         halfSaturationGauss));
    return warnings;
}

bool isFiniteDrive(const DriveEstimate& e) {
    for (const double v : {e.voltsRms, e.ampsRms, e.peakFluxGauss, e.peakFluxMilliTesla, e.coreLossMilliwatts,
                           e.copperLossMilliwatts, e.surfaceCm2, e.temperatureRiseCelsius})
        if (!std::isfinite(v)) return false;
    return true;
}

DriveEstimate workUnderDrive(const DesignResult& d, const Worked& worked, Drive drive) {
    DriveEstimate e;
    e.atFrequency = *worked.estimate.value;
    const double f = e.atFrequency.frequencyHz;
    const double impedance = seriesImpedance(e.atFrequency);
    const bool byVolts = drive.kind == Drive::Kind::voltsRms;
    e.voltsRms = byVolts ? drive.value : drive.value * impedance;
    e.ampsRms = byVolts ? drive.value / impedance : drive.value;
    e.peakFluxGauss = drivenPeakGauss(d, worked.material, f, drive);
    e.peakFluxMilliTesla = e.peakFluxGauss * kMilliTeslaPerGauss;
    e.coreLossMilliwatts = coreLossDensity(worked.material.loss, e.peakFluxGauss, f) * d.coreVolume;
    e.copperLossMilliwatts = e.ampsRms * e.ampsRms * e.atFrequency.acResistanceOhm * kMilliwattsPerWatt;
    e.surfaceCm2 = toroidSurfaceArea(d.coreOD, d.coreID, d.coreHeight);
    e.temperatureRiseCelsius = temperatureRise(e.coreLossMilliwatts + e.copperLossMilliwatts, e.surfaceCm2);
    return e;
}

}  // namespace

std::string_view frequencyRefusal(double frequencyHz) {
    if (frequencyHz >= kLowestEstimateHz && frequencyHz <= kHighestEstimateHz) return {};
    return kFrequencyRefused;
}

double reactanceOhms(double inductanceNanohenry, double frequencyHz) {
    return 2 * std::numbers::pi * frequencyHz * inductanceNanohenry * kHenryPerNanohenry;
}

Figure<double> skinDepth(double frequencyHz) {
    if (const std::string_view refusal = frequencyRefusal(frequencyHz); !refusal.empty())
        return Figure<double>::none(refusal);
    return Figure<double>::of(copperSkinDepth(frequencyHz) * 1e3);
}

Figure<double> acResistance(const DesignResult& design, double frequencyHz) {
    if (const std::string_view refusal = frequencyRefusal(frequencyHz); !refusal.empty())
        return Figure<double>::none(refusal);
    if (!hasWire(design)) return Figure<double>::none(kNoWire);
    return Figure<double>::of(design.dcResistance * copperRatio(design, frequencyHz));
}

Figure<double> permeabilityAtFreq(const DesignResult& design, double frequencyHz) {
    return oneFigure(design, frequencyHz, &FrequencyEstimate::permeability);
}

Figure<double> inductanceAtFreq(const DesignResult& design, double frequencyHz) {
    return oneFigure(design, frequencyHz, &FrequencyEstimate::inductanceNanohenry);
}

Figure<double> reactance(const DesignResult& design, double frequencyHz) {
    return oneFigure(design, frequencyHz, &FrequencyEstimate::reactanceOhm);
}

Figure<double> coreLossResistance(const DesignResult& design, double frequencyHz) {
    return oneFigure(design, frequencyHz, &FrequencyEstimate::coreLossResistanceOhm);
}

Figure<double> qualityFactor(const DesignResult& design, double frequencyHz) {
    return oneFigure(design, frequencyHz, &FrequencyEstimate::q);
}

Figure<FrequencyEstimate> estimateAtFrequency(const DesignResult& design, double frequencyHz) {
    return workEstimate(design, frequencyHz).estimate;
}

Figure<DriveEstimate> estimateUnderDrive(const DesignResult& design, double frequencyHz, Drive drive,
                                         double riseLimitCelsius) {
    if (!(std::isfinite(drive.value) && drive.value > 0)) return Figure<DriveEstimate>::none(kBadDrive);
    if (!(std::isfinite(riseLimitCelsius) && riseLimitCelsius > 0)) return Figure<DriveEstimate>::none(kBadRiseLimit);
    const Worked worked = workEstimate(design, frequencyHz);
    if (!worked.estimate) return Figure<DriveEstimate>::none(worked.estimate.reason);
    DriveEstimate e = workUnderDrive(design, worked, drive);
    if (!isFiniteDrive(e)) return Figure<DriveEstimate>::none(kBeyondRange);
    e.warnings = driveWarnings(e, worked.material, riseLimitCelsius);
    return Figure<DriveEstimate>::of(std::move(e));
}

}  // namespace kestravo
