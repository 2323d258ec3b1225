/*
 * Turns the ferrite toroid rows into parts, and answers a label with either its part or the reason
 * there is none. A row must pass isOffered before partOf copies it, since partOf reads the
 * dimensions and the material without testing them again. Ring constants worked from the
 * dimensions stand in for figures a row leaves empty. A lookup first brings the name to the
 * labels' form, and its refusal depends on whether a row was found at all.
 */
#include "model/ferrite_catalogue.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/ferrite_data.h"
#include "model/ferrite_materials.h"
#include "model/ring_constants.h"

namespace kestravo {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr std::string_view kInferred = "inferred";

bool isPartNumber(std::string_view text) {
    // The empty text needs its own test, since all_of is true when there are no characters.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool hasFullDimensions(const FerriteToroidRow& row) { return row.odMm && row.idMm && row.heightMm; }

bool isOffered(const FerriteToroidRow& row) {
    // takeAl reads the material's µi unchecked, so a mix without a material must be kept out here.
    return hasFullDimensions(row) && isPartNumber(row.fairRitePart) && findFerriteMaterial(row.mix);
}

EffectiveConstant sourcedOr(std::optional<double> sourced, double computed) {
    if (sourced) return {*sourced, ConstantOrigin::sourced};
    return {computed, ConstantOrigin::computed};
}

// The maker's AL where the data has it, else µ0·µi/C1 of the ring.
void takeAl(FerritePart& part, const FerriteToroidRow& row, const RingConstants& ring) {
    if (row.alNanohenry) {
        part.alNanohenry = *row.alNanohenry;
        part.alOrigin = AlOrigin::maker;
        part.alTolerancePercent = row.alTolerancePercent;
        part.alSource = row.alSource;
        return;
    }
    // Reached only for an offered row, so the material is there to read. The tolerance and source
    // text keep their empty defaults, as both belong to the maker's figure.
    part.alNanohenry = alFromPermeability(findFerriteMaterial(row.mix).value->initialPermeability, ring.c1PerMm);
    part.alOrigin = AlOrigin::computed;
}

void takeEffectiveConstants(FerritePart& part, const FerriteToroidRow& row, const RingConstants& ring) {
    part.aeSquareMm = sourcedOr(row.aeSquareMm, ring.aeSquareMm);
    part.leMm = sourcedOr(row.leMm, ring.leMm);
    part.veCubicMm = sourcedOr(row.veCubicMm, ring.veCubicMm);
}

void takeTexts(FerritePart& part, const FerriteToroidRow& row) {
    part.partMapping = row.partMapping;
    part.dimensionsSource = row.dimensionsSource;
    part.effectiveSource = row.effectiveSource;
    part.notes = row.notes;
}

// The part of an offered row.
FerritePart partOf(const FerriteToroidRow& row) {
    FerritePart part;
    part.name = row.label;
    part.size = row.size;
    part.mix = row.mix;
    part.fairRitePart = row.fairRitePart;
    part.odMm = *row.odMm;
    part.idMm = *row.idMm;
    part.heightMm = *row.heightMm;
    const RingConstants ring = rectangularRingConstants(part.odMm, part.idMm, part.heightMm);
    takeAl(part, row, ring);
    takeEffectiveConstants(part, row, ring);
    takeTexts(part, row);
    return part;
}

// Upper case, blanks at the ends dropped, and "FT-240-61" as "FT240-61".
std::string labelForm(std::string_view name) {
    std::string text;
    for (const char c : name) text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = text.find_first_not_of(' ');
    // An empty or all-blank name ends here; without this the substr below would start at npos and
    // throw.
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Only the hyphen at index 2 goes: "FT-37-43" becomes "FT37-43", while "FT-37" becomes "FT37",
    // which has no hyphen left and is refused as no size-mix name.
    if (text.rfind("FT-", 0) == 0) text.erase(2, 1);
    return text;
}

const FerriteToroidRow* rowLabelled(std::string_view label) {
    for (const FerriteToroidRow& row : ferriteToroidRows())
        if (row.label == label) return &row;
    return nullptr;
}

bool sizeInData(std::string_view size) {
    for (const FerriteToroidRow& row : ferriteToroidRows()) {
        const std::string_view label = row.label;
        // The last hyphen parts size from mix, so "FT50A-61" is compared as "FT50A". The row's
        // size field is written "FT-50A" and would not match.
        if (label.substr(0, label.rfind('-')) == size) return true;
    }
    return false;
}

bool mixHasToroid(std::string_view mix) {
    const auto rows = ferriteToroidRows();
    return std::any_of(rows.begin(), rows.end(), [mix](const FerriteToroidRow& row) { return row.mix == mix; });
}

// Why a row of the data is not offered.
std::string refusalOf(const FerriteToroidRow& row) {
    const std::string label(row.label);
    const bool part = isPartNumber(row.fairRitePart), dimensions = hasFullDimensions(row);
    if (!part && !dimensions) return "no Fair-Rite part and no dimensions in the data for " + label;
    if (!part) return "no Fair-Rite part in the data for " + label;
    return "no dimensions in the data for " + label;
}

// Why a label the data has no row of is refused: it is no size-mix name, or
// its mix or size is not in the data.
std::string refusalOfUnknown(const std::string& label) {
    const auto hyphen = label.rfind('-');
    if (label.rfind("FT", 0) != 0 || hyphen == std::string::npos)
        return "a ferrite toroid is named by its size and mix, as FT37-43";
    const std::string size = label.substr(0, hyphen), mix = label.substr(hyphen + 1);
    // The mix is judged before the size, so a label with both unknown is told about its mix. The
    // last text is reached only when mix and size each have a toroid, but not together.
    if (!findFerriteMaterial(mix)) return "no ferrite material " + mix + " in the data";
    if (!mixHasToroid(mix)) return "ferrite " + mix + " has material data but no toroid in the data";
    if (!sizeInData(size)) return "no ferrite toroid " + size + " in the data";
    return "no " + size + " toroid in ferrite " + mix + " in the data";
}

}  // namespace

double FerritePart::odInches() const { return odMm / kMmPerInch; }
double FerritePart::idInches() const { return idMm / kMmPerInch; }
double FerritePart::heightInches() const { return heightMm / kMmPerInch; }

bool FerritePart::partNumberInferred() const { return partMapping.rfind(kInferred, 0) == 0; }

std::vector<FerritePart> ferriteParts() {
    std::vector<FerritePart> parts;
    for (const FerriteToroidRow& row : ferriteToroidRows())
        if (isOffered(row)) parts.push_back(partOf(row));
    return parts;
}

std::vector<std::string_view> ferriteToroidMixes() {
    std::vector<std::string_view> mixes;
    // The parts are a temporary, but each mix is a view of the row's text and not of the part, so
    // the views returned stay good.
    for (const FerritePart& part : ferriteParts())
        if (std::find(mixes.begin(), mixes.end(), part.mix) == mixes.end()) mixes.push_back(part.mix);
    return mixes;
}

FerritePartLookup findFerritePart(std::string_view name) {
    const std::string label = labelForm(name);
    const FerriteToroidRow* row = rowLabelled(label);
    if (!row) return {std::nullopt, refusalOfUnknown(label)};
    if (!isOffered(*row)) return {std::nullopt, refusalOf(*row)};
    return {partOf(*row), {}};
}

std::vector<std::string> partNotes(const FerritePart& part) {
    std::vector<std::string> notes;
    std::vector<std::string_view> seen;
    // Repeats are judged by the data's raw text, not the worded one, so a note shared by several
    // rows of a size appears once although each row would put its own label before it.
    const auto noteOnce = [&](std::string_view note, std::string text) {
        if (note.empty() || std::find(seen.begin(), seen.end(), note) != seen.end()) return;
        seen.push_back(note);
        notes.push_back(std::move(text));
    };
    // The part's own note goes first, so where another row has the same text the one without a
    // label is kept.
    noteOnce(part.notes, std::string(part.notes));
    if (part.partNumberInferred())
        noteOnce(part.partMapping, "Fair-Rite part " + std::string(part.fairRitePart) + " " + std::string(part.partMapping));
    // Rows that are not offered are read here too, so their notes also reach the user.
    for (const FerriteToroidRow& row : ferriteToroidRows())
        if (row.size == part.size && row.label != part.name)
            noteOnce(row.notes, std::string(row.label) + ": " + std::string(row.notes));
    return notes;
}

}  // namespace kestravo
