// The peak flux density a sine drive sets up in a wound core, in gauss: from
// the volts across the winding by the transformer equation, or from the
// current through it by its ampere-turns. Iron powder and ferrite alike.
#pragma once

namespace kestravo {

// The 4.44 of the transformer equation, V = 4.44·f·N·Ae·B for a sine wave,
// taken as π√2.
double sineFormFactor();

// B = V·10⁸ / (4.44·f·N·Ae): V RMS volts, f Hz, N turns, Ae cm².
double peakGaussFromVolts(double voltsRms, double frequencyHz, double turns, double areaCm2);

// B per peak ampere, µ0·µ·N/le: µ the permeability the current sees, N
// turns, le the magnetic path in cm.
double gaussPerPeakAmp(double permeability, double turns, double pathLengthCm);

}  // namespace kestravo
