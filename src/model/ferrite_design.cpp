/*
 * Works out a ferrite winding from a part, a wire position and an inductance. The inputs are
 * tested first; then the ring, the wire and the copper are filled in, in that order, because
 * windCopper reads what the other two store. The design is handed out only if its derived figures
 * pass a last test, and otherwise the caller gets a reason. A smaller function goes the other way,
 * from turns to inductance.
 */
#include "model/ferrite_design.h"

#include <cmath>

#include "model/calculations.h"
#include "model/ferrite_materials.h"

namespace kestravo {

namespace {

constexpr double kCubicMmPerCm3 = 1e3;

constexpr std::string_view kBadWire = "the wire position must be from 1 to 16";
constexpr std::string_view kBadInductance = "the inductance must be a finite number of nH above 0";
constexpr std::string_view kNoAl = "the part has no AL value";
constexpr std::string_view kNoMaterial = "the part's mix is not a ferrite material of the data";
constexpr std::string_view kBeyondRange = "the figures pass the range of numbers the design holds";

bool isPositiveFinite(double value) { return std::isfinite(value) && value > 0; }

void takeRing(FerriteDesign& d, const FerritePart& part) {
    d.coreOD = roundToSingle(part.odInches());
    d.coreID = roundToSingle(part.idInches());
    d.coreHeight = roundToSingle(part.heightInches());
    // Worked from the rounded inch values just stored, not the part's millimetres, so the path
    // agrees with the dimensions the design holds.
    d.pathLength = meanPathLength(d.coreOD, d.coreID);
}

void takeWire(FerriteDesign& d, int position, const WireRow& wire) {
    d.awg = gauge(static_cast<float>(position));
    d.wireDia = wire.diameter;
    d.wireOhmsPerKft = wire.ohmsPerKft;
}

void windCopper(FerriteDesign& d, double alNanohenry) {
    // An AL of 100 and 10000 nH give √100 = 10 turns. The turns come first because the wire length
    // needs them, and the resistance and weight need the length.
    d.turns = storeDerived(std::sqrt(d.inductance / alNanohenry));
    d.wireLength = windingWireLength(d.coreOD, d.coreID, d.coreHeight, d.wireDia, d.turns, d.pathLength);
    d.dcResistance = dcResistance(d.wireOhmsPerKft, d.wireLength);
    d.wireWeight = copperWeight(d.wireDia, d.wireLength);
    d.windings = wireListWindings(d.coreID, d.turns);
}

bool isWhole(const FerriteDesign& d) {
    // A NaN is refused as well, since it fails each of these comparisons.
    return d.turns > 0 && d.wireLength > 0 && d.dcResistance > 0 && d.wireWeight > 0 && d.coreWeight > 0;
}

}  // namespace

bool FerriteDesign::fitsOneLayer() const { return gaugeFitsOneLayer(windings.reachTurns, inputs.wirePosition); }

Figure<FerriteDesign> designFerrite(const FerriteInputs& inputs) {
    const std::optional<WireRow> wire = wireAt(inputs.wirePosition);
    if (!wire) return Figure<FerriteDesign>::none(kBadWire);
    if (!isPositiveFinite(inputs.inductance)) return Figure<FerriteDesign>::none(kBadInductance);
    if (!isPositiveFinite(inputs.part.alNanohenry)) return Figure<FerriteDesign>::none(kNoAl);
    const Figure<FerriteMaterial> material = findFerriteMaterial(inputs.part.mix);
    if (!material) return Figure<FerriteDesign>::none(kNoMaterial);

    FerriteDesign d;
    d.inputs = inputs;
    d.inductance = inputs.inductance;
    takeRing(d, inputs.part);
    takeWire(d, inputs.wirePosition, *wire);
    windCopper(d, inputs.part.alNanohenry);
    // The volume is brought to cm³ first: 2000 mm³ at 5 g per cm³ weighs 2 × 5 = 10 g.
    d.coreWeight = storeDerived(inputs.part.veCubicMm.value / kCubicMmPerCm3 * densityGramsPerCm3(*material.value));
    if (!isWhole(d)) return Figure<FerriteDesign>::none(kBeyondRange);
    return Figure<FerriteDesign>::of(d);
}

Figure<double> ferriteInductanceForTurns(const FerritePart& part, double turns) {
    if (!isPositiveFinite(turns)) return Figure<double>::none("the turns must be a finite number above 0");
    if (!isPositiveFinite(part.alNanohenry)) return Figure<double>::none(kNoAl);
    // Undoes the square root in windCopper: 10 turns on an AL of 100 give 10000 nH.
    return Figure<double>::of(part.alNanohenry * turns * turns);
}

}  // namespace kestravo
