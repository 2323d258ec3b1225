// A ferrite winding at a frequency, from the material's complex permeability
// (model/ferrite_permeability.h): its inductance, loss, impedance and Q at
// small signal, and under a drive its peak flux density.
//
// With µ′ and µ″ at f and µi the material's initial permeability
// (ferrite_materials.csv), a winding of inductance L (the design's, wound on
// the core's AL) is the series impedance Z = 2πf·L·(µ″ + jµ′)/µi plus its
// copper:
//   inductance at f      L·µ′/µi
//   reactance            2πf·L·µ′/µi
//   core loss resistance 2πf·L·µ″/µi
//   AC resistance        the copper's, DC resistance × the isolated round
//                        wire's skin-effect ratio (model/copper_skin_effect.h)
//   |Z|                  √((Rcore + Rac)² + X²)
//   Q                    X / (Rcore + Rac)
// Above the material's resonance µ′ is negative and the winding is no longer
// an inductor: the inductance, reactance and Q are then refused, while |Z|
// and the loss resistance are still given.
//
// Estimates: the points are Fair-Rite's at low flux density; winding
// capacitance, proximity effect and the leads are not counted.
// Frequencies in Hz.
#pragma once

#include <string>
#include <vector>

#include "model/ferrite_design.h"
#include "model/ferrite_permeability.h"
#include "model/figure.h"
#include "model/working_frequency.h"

namespace kestravo {

struct FerriteAtFrequency {
    double frequencyHz = 0;
    ComplexPermeability permeability;  // µ′, µ″ at f
    double initialPermeability = 0;    // µi the figures are scaled by
    double skinEffectRatio = 0;        // Rac/Rdc
    double acResistanceOhm = 0;
    double coreLossResistanceOhm = 0;
    double impedanceOhm = 0;
    // None above the material's resonance (µ′ ≤ 0), naming it.
    Figure<double> inductanceNanohenry;
    Figure<double> reactanceOhm;
    Figure<double> q;
};

// The figures at f; none outside the material's published points (naming its
// range), for a design without a winding, or for figures that would not be
// finite.
Figure<FerriteAtFrequency> ferriteAtFrequency(const FerriteDesign& design, double frequencyHz);

// Under a drive (model/working_frequency.h's Drive: RMS volts across the
// winding or RMS amps through it) at f.
struct FerriteUnderDrive {
    FerriteAtFrequency atFrequency;
    double voltsRms = 0;  // the drive's, or I·|Z| for a current
    double ampsRms = 0;   // the drive's, or V/|Z| for a voltage
    // Peak flux density: from volts V·10⁸/(4.44 f N Ae), Ae in cm²; from
    // amps µ0·|µ|·N·I·√2/le with |µ| = √(µ′² + µ″²) at f, the permeability
    // that sets the flux's amplitude (µ′ alone would be its part in phase
    // with the current).
    double peakFluxGauss = 0;
    double peakFluxMilliTesla = 0;
    double saturationShare = 0;  // of the material's Bsat at 25 °C
    // Never given: the data has no loss figures under drive for ferrite.
    Figure<double> coreLossMilliwatts;
    // A short text when the peak flux passes half of Bsat at 25 °C.
    std::vector<std::string> warnings;
};

// The figures under a drive (finite, above 0) at f; none where
// ferriteAtFrequency gives none, or the drive is no such number.
Figure<FerriteUnderDrive> ferriteUnderDrive(const FerriteDesign& design, double frequencyHz, Drive drive);

}  // namespace kestravo
