// The effective constants of a ring core of rectangular section by IEC 60205:
// from the outside and inside diameters and the height, the core factors
//   C1 = Σ l/A = 2π / (h·ln(r2/r1))
//   C2 = Σ l/A² = 2π·(r2 − r1) / (h²·r1·r2·ln³(r2/r1))
// and from them le = C1²/C2, Ae = C1/C2, Ve = C1³/C2², so that a core of
// relative permeability µ has AL = µ0·µ/C1. Lengths in mm throughout.
#pragma once

namespace kestravo {

struct RingConstants {
    double c1PerMm = 0;        // C1, mm⁻¹
    double c2PerCubicMm = 0;   // C2, mm⁻³
    double leMm = 0;           // effective path length
    double aeSquareMm = 0;     // effective area
    double veCubicMm = 0;      // effective volume
};

// The constants of a ring of these dimensions (mm); all 0 unless
// 0 < ID < OD and the height is above 0.
RingConstants rectangularRingConstants(double odMm, double idMm, double heightMm);

// AL (nH per turn²) = µ0·µ/C1 of a core of relative permeability µ with the
// core factor C1 (mm⁻¹); 0 without a core factor.
double alFromPermeability(double permeability, double c1PerMm);

}  // namespace kestravo
