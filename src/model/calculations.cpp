#include "model/calculations.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/design.h"

namespace kestravo {

namespace {

// Conversion factors and the constants the figures have always been worked
// with; all single precision except the 4π of the second 200° AL value.
constexpr float kSquareInchToCm2 = 6.4516f;
constexpr float kInchToCm = 2.54f;
constexpr float kPi = 3.14159f;
constexpr float kFourPi = 12.5663605f;        // AL and first 200° AL, nH per turn² from cm
constexpr double kFourPiFor200 = 12.5663706;  // second 200° AL
constexpr float kPathFactor200 = 0.565f;      // share of the path a 200° winding covers
constexpr float kWireAllowance = 1.05f;       // 5 % extra wire for leads and slack
// Grams of annealed copper (8.89 g/cm³) in one cubic inch (16.387064 cm³),
// kept at double precision so the weight is rounded once, when stored.
constexpr double kCopperGramsPerCubicInch = 8.89 * 16.387064;
constexpr float kInchesPerKft = 12000;
// µ0 in nH per cm: 4π × 10⁻⁷ H/m. The core's own AL value in nH per turn² is
// µ0 µ A / l with A in cm² and l in cm.
constexpr double kMu0NanohenryPerCm = 4 * std::numbers::pi;

// The non-magnetic mix: its turn is taken as a circle around the core wall.
constexpr std::string_view kAirCoreMix = "0 ";

// Smallest magnitude that rounds to infinity in single precision: FLT_MAX
// plus half its last place.
constexpr double kSingleOverflow = 0x1.ffffffp127;

struct NamedColour {
    int counted;
    std::string_view name;
};

constexpr std::array<NamedColour, 10> kColourNames = {{
    {0, "Black "},
    {4, "Red   "},
    {6, "Tan   "},
    {7, "Grey  "},
    {8, "Clear "},
    {9, "Blue  "},
    {10, "Green "},
    {12, "Orange"},
    {14, "Yellow"},
    {15, "White "},
}};

// Outside diameters (in) up to which a tolerance (in) applies, smallest first.
struct ToleranceClass {
    float maxOD;
    float tolerance;
};

constexpr std::array<ToleranceClass, 6> kToleranceClasses = {{
    {0.12f, 0.005f},
    {0.2f, 0.008f},
    {0.37f, 0.015f},
    {1.3f, 0.02f},
    {2.25f, 0.025f},
    {5.2f, 0.03f},
}};
// Beyond the largest class the tolerance is this share of the diameter.
constexpr float kLargeCoreToleranceShare = 0.05f;

// A quotient whose divisor is 0 is taken as undefined (NaN) rather than
// left to the floating-point unit, so that it is stored as 0 like every other
// undefined result.
double quotient(double dividend, double divisor) { return divisor == 0 ? NAN : dividend / divisor; }

int paletteIndex(float colour) {
    if (!(colour >= 0 && colour <= 15) || colour != std::floor(colour)) return -1;
    return static_cast<int>(colour);
}

// Turn area (cm²) of a turn wound as a circle around the core's wall: the
// circle through the wall's corners, widened by half a wire diameter.
float circularTurnArea(double od, double id, double h, double d) {
    const float halfWire = roundToSingle(d / 2);
    const float heightSquared = roundToSingle(h * h);
    const float halfWallSquared = roundToSingle((od - id) * (od - id) / 4);
    const float diagonalSquared = roundToSingle(static_cast<double>(heightSquared) + halfWallSquared);
    const float halfDiagonal = roundToSingle(std::sqrt(static_cast<double>(diagonalSquared)) / 2);
    const double radius = static_cast<double>(halfDiagonal) + halfWire;
    const float squareInches = storeDerived(radius * radius * kPi);
    return storeDerived(static_cast<double>(squareInches) * kSquareInchToCm2);
}

void clearCoreResults(DesignResult& r) {
    r.coreVolume = 0;
    r.turnArea = 0;
    r.pathLength = 0;
}

void clearWindingResults(DesignResult& r) {
    r.alValue = 0;
    r.alValue200 = 0;
    r.turns360 = 0;
    r.turns200 = 0;
    r.wireLength = 0;
    r.wireWeight = 0;
    r.coreWeight = 0;
}

// AL values, turns, wire length and weights of a core with a magnetic
// material (permeability not 0).
void computeWinding(DesignResult& r) {
    const double mu = r.permeability;
    const double area = r.turnArea, path = r.pathLength;
    r.alValue = storeDerived(quotient(kFourPi * area * mu, path));
    r.alValue200 = storeDerived(quotient(kFourPi, kPathFactor200 * path) * area * mu);
    if (mu > 1) {
        const double divisor = path - path / (mu - 1) * kPathFactor200;
        r.alValue200 = storeDerived(quotient(area * mu, divisor) * kFourPiFor200);
    }
    r.turns360 = storeDerived(std::sqrt(quotient(r.inductance, r.alValue)));
    r.turns200 = storeDerived(std::sqrt(quotient(r.inductance, r.alValue200)));
    r.wireLength = windingWireLength(r.coreOD, r.coreID, r.coreHeight, r.wireDia, r.turns360, r.pathLength);
    r.wireWeight = copperWeight(r.wireDia, r.wireLength);
    r.coreWeight = storeDerived(static_cast<double>(r.density) * r.coreVolume);
}

void nameColourCode(DesignResult& r) {
    r.colourName1 = colourName(namingColour1(r.mixColour1));
    r.colourName2 = colourName(namingColour2(r.mixColour2));
}

void takeCore(DesignResult& r, const Core& core) {
    r.sizeName = core.sizeName;
    r.coreSize = core.sizeNumber;
    r.coreOD = core.od;
    r.coreID = core.id;
    r.coreHeight = core.height;
}

void takeMix(DesignResult& r, const MixRow& mix) {
    r.mixName = mix.name;
    r.ironCompound = mix.ironCompound;
    r.freqRange = mix.freqRange;
    r.frequencyRange = frequencyRangeOf(mix);
    r.permeability = mix.permeability;
    r.tempCoeff = mix.tempCoeff;
    r.density = mix.density;
    r.mixColour1 = mix.colour1;
    r.mixColour2 = mix.colour2;
}

void takeWire(DesignResult& r, int position, const WireRow& wire) {
    r.awg = gauge(static_cast<float>(position));
    r.wireDia = wire.diameter;
    r.wireOhmsPerKft = wire.ohmsPerKft;
}

// Turn area, cross-section, path length, volume, both AL values, both turn
// counts, wire length, wire and core weight.
void computeFigures(DesignResult& r) {
    const double od = r.coreOD, id = r.coreID, h = r.coreHeight, d = r.wireDia;
    // A rectangular turn around the wall, one wire diameter wider and higher.
    r.turnArea = storeDerived(((od - id) / 2 + d) * (d + h) * kSquareInchToCm2);
    r.crossSection = storeDerived((od - id) * h * kSquareInchToCm2 / 2);
    if (r.mixName == kAirCoreMix) r.turnArea = circularTurnArea(od, id, h, d);
    r.pathLength = meanPathLength(r.coreOD, r.coreID);
    r.coreVolume = storeDerived((od - id) * r.pathLength * h * kSquareInchToCm2 / 2);

    if (r.coreSize == 0) {
        clearCoreResults(r);
        clearWindingResults(r);
    } else if (r.permeability == 0) {
        clearWindingResults(r);
    } else {
        computeWinding(r);
    }
}

// The core's AL value from its cross-section alone, and its turns.
void computeCoreAl(DesignResult& r) {
    if (r.pathLength > 0)
        r.coreAlValue = storeDerived(kMu0NanohenryPerCm * r.permeability * r.crossSection / r.pathLength);
    if (r.coreAlValue > 0) r.coreTurns360 = storeDerived(std::sqrt(static_cast<double>(r.inductance) / r.coreAlValue));
}

// The wire list's figures: they depend on the core's hole alone.
void computeWindings(DesignResult& r) {
    const WireListWindings list = wireListWindings(r.coreID, r.turns360);
    r.windings = list.windings;
    r.windingsShown = list.shown;
    r.windingsReachTurns = list.reachTurns;
}

}  // namespace

float roundToSingle(double value) {
    if (std::fabs(value) >= kSingleOverflow) return value > 0 ? INFINITY : -INFINITY;
    return static_cast<float>(value);
}

DesignResult computeDesign(const DesignInputs& inputs) {
    DesignResult r;
    r.inputs = inputs;
    if (const auto core = coreAt(inputs.sizePosition, inputs.customCore)) takeCore(r, *core);
    if (const auto mix = mixAt(inputs.mixPosition, inputs.customPerm)) takeMix(r, *mix);
    if (const auto wire = wireAt(inputs.wirePosition)) takeWire(r, inputs.wirePosition, *wire);
    r.inductance = inputs.inductance;
    computeFigures(r);
    nameColourCode(r);
    r.dcResistance = dcResistance(r.wireOhmsPerKft, r.wireLength);
    r.dimTolerance = dimensionTolerance(r.coreOD);
    computeCoreAl(r);
    computeWindings(r);
    return r;
}

std::optional<FrequencyRange> frequencyRangeOf(const MixRow& mix) {
    if (!(mix.highMHz > 0)) return std::nullopt;
    return FrequencyRange{mix.lowMHz, mix.highMHz};
}

bool DesignResult::fitsOneLayer() const { return gaugeFitsOneLayer(windingsReachTurns, inputs.wirePosition); }

float meanPathLength(float coreOD, float coreID) {
    const double od = coreOD, id = coreID;
    return storeDerived((od * kInchToCm + kInchToCm * id) * kPi / 2);
}

float windingWireLength(float coreOD, float coreID, float coreHeight, float wireDia, float turns, float pathLength) {
    const double od = coreOD, id = coreID, h = coreHeight, d = wireDia;
    // One turn's length (in) around the wall and over the wire; the mean path
    // length is then added with its centimetre figure, unconverted.
    const double turnLength = 2 * h + (od - id) + 2 * d;
    return storeDerived(turnLength * turns * kWireAllowance + pathLength);
}

float copperWeight(float wireDia, float wireLength) {
    const double d = wireDia;
    return storeDerived((d * 0.5) * (d * 0.5) * kPi * wireLength * kCopperGramsPerCubicInch);
}

float dcResistance(float ohmsPerKft, float wireLength) {
    return storeDerived(static_cast<double>(ohmsPerKft) * wireLength / kInchesPerKft);
}

float roundToWhole(float value) {
    // Half away from zero, as a field without decimals prints it.
    return static_cast<float>(std::round(static_cast<double>(value)));
}

float storeDerived(double value) {
    const float stored = roundToSingle(value);
    return std::isfinite(stored) ? stored : 0;
}

float dimensionTolerance(float coreOD) {
    for (const ToleranceClass& c : kToleranceClasses)
        if (coreOD <= c.maxOD) return c.tolerance;
    return roundToSingle(static_cast<double>(coreOD) * kLargeCoreToleranceShare);
}

int namingColour1(float mixColour1) {
    const int index = paletteIndex(mixColour1);
    return index == 2 ? 10 : index;
}

int namingColour2(float mixColour2) {
    const int index = paletteIndex(mixColour2);
    if (index == 0) return 7;
    if (index == 2) return 10;
    return index;
}

std::string_view colourName(int countedColour) {
    for (const NamedColour& c : kColourNames)
        if (c.counted == countedColour) return c.name;
    return {};
}

}  // namespace kestravo
