#include "model/wire_gauges.h"

#include "model/calculations.h"

namespace kestravo {

namespace {

// Each gauge two AWG steps on is thinner by this ratio.
constexpr float kTwoGaugeRatio = 1.261138f;

// Every term is rounded to single precision before the next division, as the
// list's figures have always been computed.
constexpr std::array<float, kWirePositions> makeSeriesDiameters() {
    std::array<float, kWirePositions> series{};
    series[0] = kWireGauges[0].diameter;
    for (int p = 1; p < kWirePositions; ++p)
        series[p] = static_cast<float>(static_cast<double>(series[p - 1]) / kTwoGaugeRatio);
    return series;
}

constexpr std::array<float, kWirePositions> kSeriesDiameters = makeSeriesDiameters();

// Constants of the single-layer fit (in): π, the pitch allowance added to
// each turn, π times that allowance, and the clearance the wire needs to pass
// the hole.
constexpr float kPi = 3.14159f;
constexpr float kPitchAllowance = 0.0008f;
constexpr float kPiTimesAllowance = 0.0025133f;
constexpr float kClearance = 0.001f;

}  // namespace

std::optional<WireRow> wireAt(int p) {
    if (p < 1 || p > kWirePositions) return std::nullopt;
    return kWireGauges[p - 1];
}

float gauge(float p) { return static_cast<float>(8 + 2 * static_cast<double>(p)); }

float seriesDiameter(int p) {
    if (p < 1 || p > kWirePositions) return 0;
    return kSeriesDiameters[p - 1];
}

float maximumWindings(float insideDiameter, float wireDiameter) {
    const double id = insideDiameter;
    const double w = wireDiameter;
    // Turns along the circumference of the circle through the wire centres.
    const double fit = ((id - w - w) * kPi + kPiTimesAllowance) / (w + kPitchAllowance);
    const double passing = w + kClearance;
    // Very small holes take whole turns only: none if the wire does not pass,
    // one across the hole, two side by side.
    if (passing > id) return 0;
    if (passing < id && passing > id / 2) return 1;
    if (passing < id / 2 && passing > id / 2.5) return 2;
    return storeDerived(fit);
}

WireListWindings wireListWindings(float insideDiameter, float turns) {
    WireListWindings list;
    for (int p = 1; p <= kWirePositions; ++p) {
        const float windings = maximumWindings(insideDiameter, seriesDiameter(p));
        list.windings[p - 1] = windings;
        list.shown[p - 1] = roundToWhole(windings);
        list.reachTurns[p - 1] = !(windings < turns);
    }
    return list;
}

bool gaugeFitsOneLayer(const std::array<bool, kWirePositions>& reachTurns, int p) {
    return p >= 1 && p <= kWirePositions && reachTurns[p - 1];
}

}  // namespace kestravo
