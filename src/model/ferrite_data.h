// The Fair-Rite ferrite figures as the data files give them:
// data/materials/ferrite_materials.csv, ferrite_complex_permeability.csv and
// ferrite_toroids.csv, made into constexpr tables at build time
// (cmake/ferrite_tables.cmake), so no data file is read at run time.
//
// These are the rows as they stand, sourced and missing figures alike; what
// the program offers of them is model/ferrite_materials.h and
// model/ferrite_catalogue.h. Texts are the files' own, except the three
// refusal texts of a material, which the table maker words.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kestravo {

enum class FerriteComposition { manganeseZinc, nickelZinc };

// One published point of a material's series complex permeability at low
// flux density: µ = µ′ − jµ″ at the frequency (Hz). Above the material's
// resonance µ′ is negative.
struct ComplexPermeabilityPoint {
    double frequencyHz = 0;
    double real = 0;       // µ′
    double imaginary = 0;  // µ″
};

struct FerriteMaterialRow {
    std::string_view name;  // Fair-Rite's material number: "43"
    FerriteComposition composition = FerriteComposition::nickelZinc;
    // µi: MAS's single value, or where MAS gives a temperature table instead
    // the 25 °C entry of its 10 kHz table; initialPermeabilityFrom says which.
    double initialPermeability = 0;
    std::string_view initialPermeabilityFrom;
    double saturation25Tesla = 0, saturation25FieldAmpsPerMetre = 0;    // Bsat at 25 °C and its field
    double saturation100Tesla = 0, saturation100FieldAmpsPerMetre = 0;  // at 100 °C
    double curieCelsius = 0;
    double resistivityOhmMetre = 0;
    double densityKgPerCubicMetre = 0;
    std::string_view earlierMasValues;  // what OpenMagnetics/MAS 0512b026 had where it differs
    std::string_view source;
    std::string_view notes;  // the file's doubts about this material; may be empty
    // Its published points, frequency ascending (the table maker checks it).
    std::span<const ComplexPermeabilityPoint> points;
    // The refusals of the figures this material cannot give, naming it:
    std::string_view outsideData;     // "43 has data from 10 kHz to 3 GHz"
    std::string_view aboveResonance;  // "above 43's resonance: the winding is no longer an inductor"
    std::string_view noDriveLoss;     // "no published loss data under drive for ferrite 43"
};

// One FT size in one mix. A figure the data does not give is empty.
struct FerriteToroidRow {
    std::string_view size;   // as the file names it: "FT-50A"
    std::string_view label;  // as a label names the part: "FT50A-43"
    std::string_view mix;    // "43"
    // A Fair-Rite part number ("5943000201"), or the file's word for none
    // ("not confirmed", "none found").
    std::string_view fairRitePart;
    std::string_view partMapping;  // how the part number was found
    std::optional<double> odMm, idMm, heightMm;
    std::string_view dimensionsSource;
    std::optional<double> alNanohenry;  // nH per turn², the maker's, transcribed by a third party
    std::optional<double> alTolerancePercent;
    std::string_view alSource;
    std::optional<double> aeSquareMm, leMm, veCubicMm;  // as their source gives them
    std::string_view effectiveSource;
    std::string_view notes;
};

// Every row of each file, in the file's order (generated).
std::span<const FerriteMaterialRow> ferriteMaterialRows();
std::span<const ComplexPermeabilityPoint> complexPermeabilityPoints();
std::span<const FerriteToroidRow> ferriteToroidRows();

}  // namespace kestravo
