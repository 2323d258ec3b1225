// The magnet-wire gauges of the wire list, 10 to 40 AWG in steps of two, and
// the number of single-layer turns of each that fit inside a core.
#pragma once

#include <array>
#include <optional>

namespace kestravo {

constexpr int kWirePositions = 16;

struct WireRow {
    float diameter;     // bare wire, in
    float ohmsPerKft;   // ohm per 1000 ft
};

// Index 0 is position 1 (10 AWG).
inline constexpr std::array<WireRow, kWirePositions> kWireGauges = {{
    {0.1019f, 1.018f},
    {0.0808f, 1.619f},
    {0.0641f, 2.575f},
    {0.0508f, 4.094f},
    {0.0403f, 6.51f},
    {0.032f, 10.35f},
    {0.0253f, 16.46f},
    {0.0201f, 26.17f},
    {0.0159f, 41.62f},
    {0.0126f, 66.17f},
    {0.01f, 105.2f},
    {0.008f, 167.3f},
    {0.0063f, 266},
    {0.005f, 423},
    {0.004f, 673},
    {0.0031f, 1070},
}};

// The gauge at list position p (1 to 16); none outside the list.
std::optional<WireRow> wireAt(int p);

// The AWG number of list position p.
float gauge(float p);

// The diameter (in) the maximum-windings figure of list position p uses: a
// geometric series from 10 AWG that approximates the table's diameters.
// 0 outside 1 to 16.
float seriesDiameter(int p);

// How many turns of wire of the given diameter fit in one layer inside a core
// of the given inside diameter (both in); not rounded.
float maximumWindings(float insideDiameter, float wireDiameter);

// The wire list's figures for a core's hole: the single-layer turns of each
// gauge (maximumWindings with its seriesDiameter), the whole number the list
// shows, and whether they reach the turns a winding needs (the list shows
// those light red). Index 0 is position 1.
struct WireListWindings {
    std::array<float, kWirePositions> windings{};
    std::array<float, kWirePositions> shown{};
    std::array<bool, kWirePositions> reachTurns{};

    bool operator==(const WireListWindings&) const = default;
};
WireListWindings wireListWindings(float insideDiameter, float turns);

// Whether the winding of list position p fits in one layer: p is on the list
// and its single-layer turns reach the winding's.
bool gaugeFitsOneLayer(const std::array<bool, kWirePositions>& reachTurns, int p);

}  // namespace kestravo
