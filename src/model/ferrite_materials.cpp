#include "model/ferrite_materials.h"

#include <algorithm>

namespace kestravo {

namespace {

constexpr double kKgPerCubicMetreToGramsPerCm3 = 1e-3;
constexpr std::string_view kResistivity = "resistivity";

bool mentionsResistivity(std::string_view text) { return text.find(kResistivity) != std::string_view::npos; }

}  // namespace

std::span<const FerriteMaterial> ferriteMaterials() { return ferriteMaterialRows(); }

Figure<FerriteMaterial> findFerriteMaterial(std::string_view name) {
    const auto rows = ferriteMaterials();
    // (std::find_if: the web build's library has no std::ranges::find.)
    const auto row = std::find_if(rows.begin(), rows.end(), [name](const FerriteMaterial& m) { return m.name == name; });
    if (row == rows.end()) return Figure<FerriteMaterial>::none("no ferrite material of that number in the data");
    return Figure<FerriteMaterial>::of(*row);
}

std::string_view compositionName(FerriteComposition composition) {
    return composition == FerriteComposition::manganeseZinc ? "MnZn" : "NiZn";
}

double densityGramsPerCm3(const FerriteMaterial& material) {
    return material.densityKgPerCubicMetre * kKgPerCubicMetreToGramsPerCm3;
}

std::string resistivityDoubt(const FerriteMaterial& material) {
    if (mentionsResistivity(material.notes)) return std::string(material.notes);
    if (mentionsResistivity(material.earlierMasValues))
        return "OpenMagnetics/MAS 0512b026 gave " + std::string(material.earlierMasValues) + " ohm-m";
    if (mentionsResistivity(material.source)) return std::string(material.source);
    return {};
}

}  // namespace kestravo
