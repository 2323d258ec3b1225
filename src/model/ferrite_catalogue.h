// The Fair-Rite ferrite toroids offered: the rows of the data
// (model/ferrite_data.h) with full dimensions and a Fair-Rite part number,
// each with its AL and effective constants and where each came from, and the
// lookup by the name on the part's label. Sizes the data knows but does not
// offer (no Fair-Rite part, or no dimensions) are refused saying why.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/figure.h"

namespace kestravo {

// Where an AL value came from.
enum class AlOrigin {
    // Fair-Rite's figure as a third party transcribed it (the part's alSource).
    maker,
    // µ0·µi/C1 from the material's µi and the ring's IEC 60205 core factor.
    computed,
};

// Where an effective constant came from.
enum class ConstantOrigin {
    sourced,   // as the part's effectiveSource gives it
    computed,  // IEC 60205 from the ring's dimensions (model/ring_constants.h)
};

struct EffectiveConstant {
    double value = 0;
    ConstantOrigin origin = ConstantOrigin::computed;

    bool operator==(const EffectiveConstant&) const = default;
};

struct FerritePart {
    std::string_view name;          // as the label names it: "FT37-43", "FT50A-61"
    std::string_view size;          // as the data names the size: "FT-37"
    std::string_view mix;           // Fair-Rite material: "43"
    std::string_view fairRitePart;  // "5943000201"
    double odMm = 0, idMm = 0, heightMm = 0;
    double alNanohenry = 0;  // per turn²
    AlOrigin alOrigin = AlOrigin::computed;
    std::optional<double> alTolerancePercent;  // the maker's, ±; none for a computed AL
    std::string_view alSource;                 // the data's text; empty for a computed AL
    EffectiveConstant aeSquareMm, leMm, veCubicMm;
    // The data's account of the part number, the dimensions and the
    // effective constants, and its note on the row (may be empty).
    std::string_view partMapping, dimensionsSource, effectiveSource, notes;

    double odInches() const;
    double idInches() const;
    double heightInches() const;
    // Whether the Fair-Rite part number was inferred from the dimensions.
    bool partNumberInferred() const;

    bool operator==(const FerritePart&) const = default;
};

// The parts offered, in the data's order (size, then mix 43, 61, 77).
std::vector<FerritePart> ferriteParts();

// The mixes the offered parts are made in, in order: "43", "61", "77".
std::vector<std::string_view> ferriteToroidMixes();

// A part found by name, or the text that says why there is none.
struct FerritePartLookup {
    std::optional<FerritePart> part;
    std::string refusal;  // empty when there is a part

    explicit operator bool() const { return part.has_value(); }
};

// The part of a label name, without regard to case, with or without a
// hyphen after FT: "FT240-61", "ft240-61", "FT-240-61". Refused with the
// reason for a size or mix the data does not hold, a mix of which the data
// has no toroid, and a size the data holds but does not offer ("no Fair-Rite
// part in the data for FT114A-43").
FerritePartLookup findFerritePart(std::string_view name);

// The data's doubts and notes on a part, as short texts: the row's own note,
// an inferred part number, and the notes on the same size's other mixes
// (named, as "FT50-61: …"), each once.
std::vector<std::string> partNotes(const FerritePart& part);

}  // namespace kestravo
