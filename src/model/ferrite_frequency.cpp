/*
 * Estimates how a ferrite winding behaves at one frequency and what a given drive does to its
 * core. Both public functions go through estimate, which finds the material and its complex
 * permeability, refuses a design without a winding and works the small-signal figures. The driven
 * figures are built on that impedance, so they exist only where the small-signal ones do. A
 * refusal travels up as a reason in place of the figures.
 */
#include "model/ferrite_frequency.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "model/copper_skin_effect.h"
#include "model/ferrite_materials.h"
#include "model/flux_density.h"

namespace kestravo {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMmPerCm = 10;
constexpr double kSquareMmPerCm2 = 100;
constexpr double kGaussPerTesla = 1e4;
constexpr double kMilliTeslaPerGauss = 0.1;

constexpr std::string_view kNoWinding = "the design has no winding (no turns, inductance or wire)";
constexpr std::string_view kNoMaterial = "the part's mix is not a ferrite material of the data";
constexpr std::string_view kBadDrive = "the drive must be a finite number above 0";
constexpr std::string_view kBeyondRange = "the figures pass the range of numbers the estimates hold";

bool hasWinding(const FerriteDesign& d) {
    const FerritePart& part = d.inputs.part;
    // A default FerriteDesign holds zeros here and is refused, which keeps zero turns, area or
    // path length out of the flux formulas.
    return d.turns > 0 && d.inductance > 0 && d.wireDia > 0 && d.dcResistance > 0 && part.aeSquareMm.value > 0 &&
           part.leMm.value > 0;
}

// 2πf·L·µ/µi in ohms, for L in nH: the reactance with µ′, the core's loss
// resistance with µ″.
double scaledReactance(const FerriteDesign& d, double frequencyHz, double permeability, double initialPermeability) {
    // With 1000 nH, µi 800 and µ′ 400 this is the reactance of 500 nH; a µ″ of 200 gives that of
    // 250 nH, counted as resistance.
    return reactanceOhms(d.inductance * permeability / initialPermeability, frequencyHz);
}

// The figures at f, with the reactance kept whatever its sign for |Z|.
struct Worked {
    FerriteAtFrequency figures;
    double signedReactanceOhm = 0;
};

// The inductance, reactance and Q, given only while µ′ is above 0: past
// the resonance the winding is no inductor and they would be negative.
void takeInductorFigures(FerriteAtFrequency& e, const FerriteDesign& d, const FerriteMaterial& m,
                         double signedReactanceOhm) {
    // The negated test also catches a NaN, along with 0 and negative values.
    if (!(e.permeability.real > 0)) {
        e.inductanceNanohenry = e.reactanceOhm = e.q = Figure<double>::none(m.aboveResonance);
        return;
    }
    e.inductanceNanohenry = Figure<double>::of(d.inductance * e.permeability.real / e.initialPermeability);
    e.reactanceOhm = Figure<double>::of(signedReactanceOhm);
    e.q = Figure<double>::of(signedReactanceOhm / (e.coreLossResistanceOhm + e.acResistanceOhm));
}

Worked workAtFrequency(const FerriteDesign& d, const FerriteMaterial& m, ComplexPermeability mu, double frequencyHz) {
    Worked w;
    FerriteAtFrequency& e = w.figures;
    e.frequencyHz = frequencyHz;
    e.permeability = mu;
    e.initialPermeability = m.initialPermeability;
    e.skinEffectRatio = roundWireResistanceRatio(d.wireDia * kMetresPerInch, frequencyHz);
    e.acResistanceOhm = d.dcResistance * e.skinEffectRatio;
    e.coreLossResistanceOhm = scaledReactance(d, frequencyHz, mu.imaginary, e.initialPermeability);
    w.signedReactanceOhm = scaledReactance(d, frequencyHz, mu.real, e.initialPermeability);
    // The sign of the reactance drops out: 3 ohms of resistance with +4 or −4 ohms of reactance
    // give 5 ohms. The impedance is therefore still given past the resonance, where
    // takeInductorFigures refuses the reactance and Q.
    e.impedanceOhm = std::hypot(e.coreLossResistanceOhm + e.acResistanceOhm, w.signedReactanceOhm);
    takeInductorFigures(e, d, m, w.signedReactanceOhm);
    return w;
}

bool isFinite(const Worked& w) {
    const FerriteAtFrequency& e = w.figures;
    for (const double v : {e.skinEffectRatio, e.acResistanceOhm, e.coreLossResistanceOhm, e.impedanceOhm,
                           w.signedReactanceOhm})
        if (!std::isfinite(v)) return false;
    // A refused Q is no failure here, since the impedance still stands without it.
    return !e.q || std::isfinite(*e.q.value);
}

// The small-signal figures, or why there are none, and the material.
struct Estimate {
    Figure<Worked> worked;
    FerriteMaterial material;
};

// The material is left at its defaults, so a caller must test worked before reading it.
Estimate refuse(std::string_view reason) { return {Figure<Worked>::none(reason), {}}; }

Estimate estimate(const FerriteDesign& d, double frequencyHz) {
    const Figure<FerriteMaterial> material = findFerriteMaterial(d.inputs.part.mix);
    if (!material) return refuse(kNoMaterial);
    const Figure<ComplexPermeability> mu = complexPermeabilityAt(*material.value, frequencyHz);
    if (!mu) return refuse(mu.reason);
    // Tested after the frequency, so a design without a winding at a frequency without data gets
    // the permeability's reason.
    if (!hasWinding(d)) return refuse(kNoWinding);
    const Worked w = workAtFrequency(d, *material.value, *mu.value, frequencyHz);
    if (!isFinite(w)) return refuse(kBeyondRange);
    return {Figure<Worked>::of(w), *material.value};
}

double drivenPeakGauss(const FerriteDesign& d, const FerriteAtFrequency& e, Drive drive) {
    const FerritePart& part = d.inputs.part;
    if (drive.kind == Drive::Kind::voltsRms)
        return peakGaussFromVolts(drive.value, e.frequencyHz, d.turns, part.aeSquareMm.value / kSquareMmPerCm2);
    // The drive is rms but the factor is per peak ampere, hence √2: 1 A rms peaks at about 1.414
    // A. The magnitude of µ is taken because µ′ alone can be 0 or negative.
    return gaussPerPeakAmp(e.permeability.magnitude(), d.turns, part.leMm.value / kMmPerCm) * drive.value *
           std::numbers::sqrt2;
}

std::vector<std::string> saturationWarnings(const FerriteUnderDrive& e, const FerriteMaterial& m) {
    const double halfSaturationGauss = m.saturation25Tesla * kGaussPerTesla / 2;
    // A saturation of 0.3 T is 3000 G, so the limit is 1500 G; a peak of exactly 1500 G gives no
    // warning.
    if (!(e.peakFluxGauss > halfSaturationGauss)) return {};
    char text[160];
    // The name is a string_view, which need not end in a zero, so it is copied into a string for
    // %s.
    std::snprintf(text, sizeof text, "peak flux %.0f G passes half of %s's saturation (%.0f G at 25 °C)",
                  e.peakFluxGauss, std::string(m.name).c_str(), halfSaturationGauss);
    return {text};
}

FerriteUnderDrive workUnderDrive(const FerriteDesign& d, const Estimate& estimated, Drive drive) {
    FerriteUnderDrive e;
    e.atFrequency = estimated.worked.value->figures;
    const double impedance = e.atFrequency.impedanceOhm;
    const bool byVolts = drive.kind == Drive::Kind::voltsRms;
    // The side not given comes from |Z|: 10 V across 50 ohms drive 0.2 A, and 0.2 A through 50
    // ohms need 10 V.
    e.voltsRms = byVolts ? drive.value : drive.value * impedance;
    e.ampsRms = byVolts ? drive.value / impedance : drive.value;
    e.peakFluxGauss = drivenPeakGauss(d, e.atFrequency, drive);
    e.peakFluxMilliTesla = e.peakFluxGauss * kMilliTeslaPerGauss;
    e.saturationShare = e.peakFluxGauss / (estimated.material.saturation25Tesla * kGaussPerTesla);
    e.coreLossMilliwatts = Figure<double>::none(estimated.material.noDriveLoss);
    return e;
}

bool isFiniteDrive(const FerriteUnderDrive& e) {
    // A material with a saturation of 0 makes the share infinite, so it ends as a refusal here.
    for (const double v : {e.voltsRms, e.ampsRms, e.peakFluxGauss, e.peakFluxMilliTesla, e.saturationShare})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

Figure<FerriteAtFrequency> ferriteAtFrequency(const FerriteDesign& design, double frequencyHz) {
    const Estimate e = estimate(design, frequencyHz);
    if (!e.worked) return Figure<FerriteAtFrequency>::none(e.worked.reason);
    return Figure<FerriteAtFrequency>::of(e.worked.value->figures);
}

Figure<FerriteUnderDrive> ferriteUnderDrive(const FerriteDesign& design, double frequencyHz, Drive drive) {
    if (!(std::isfinite(drive.value) && drive.value > 0)) return Figure<FerriteUnderDrive>::none(kBadDrive);
    const Estimate estimated = estimate(design, frequencyHz);
    if (!estimated.worked) return Figure<FerriteUnderDrive>::none(estimated.worked.reason);
    FerriteUnderDrive e = workUnderDrive(design, estimated, drive);
    if (!isFiniteDrive(e)) return Figure<FerriteUnderDrive>::none(kBeyondRange);
    // Worded only after the finite test, so the text never prints an infinite or NaN flux.
    e.warnings = saturationWarnings(e, estimated.material);
    return Figure<FerriteUnderDrive>::of(std::move(e));
}

}  // namespace kestravo
