#include "shared/design_address.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/core_catalogue.h"
#include "model/mix_catalogue.h"
#include "model/wire_gauges.h"
#include "platform/input/number_entry.h"

namespace kestravo {

namespace {

// The widest figure each of the designer's entries takes, in characters:
// the inductance's field (columns 41 to 52), a custom dimension's (44 to
// 61) and the permeability's (53 to 61). A figure wider than its field
// cannot be typed there, so no design of the designer's has it.
constexpr std::size_t kInductanceWidth = 12, kDimensionWidth = 18, kPermeabilityWidth = 9;

constexpr std::string_view kCustom = "CUST";
constexpr std::string_view kPowerList = "power";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(by);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view sizeNameAt(int position) {
    if (position == kCustomCorePosition) return kCustom;
    return trimmed(kStandardCores[static_cast<std::size_t>(position - 1)].designation);
}

std::string_view mixNameAt(int position) {
    if (position == kCustomMixPosition) return kCustom;
    return trimmed(kMixes[static_cast<std::size_t>(position - 1)].name);
}

std::optional<int> mixPositionIn(std::string_view name, int first, int last) {
    for (int p = first; p <= last; ++p)
        if (sameText(mixNameAt(p), name)) return p;
    return std::nullopt;
}

std::optional<int> rfMixPositionOf(std::string_view name) { return mixPositionIn(name, 1, kLastRfPosition); }
std::optional<int> powerMixPositionOf(std::string_view name) {
    return mixPositionIn(name, kLastRfPosition + 1, kMixPositions);
}

// The mix position of a name: the RF list's where it has the name, unless
// the power list is asked for (mixes 2 and 8 are in both lists).
std::optional<int> mixPositionOf(std::string_view name, bool powerList) {
    if (powerList) return powerMixPositionOf(name);
    const std::optional<int> rf = rfMixPositionOf(name);
    return rf ? rf : powerMixPositionOf(name);
}

std::optional<int> sizePositionOf(std::string_view name) {
    for (int p = 1; p <= kCorePositions; ++p)
        if (sameText(sizeNameAt(p), name)) return p;
    return std::nullopt;
}

std::optional<int> wirePositionOf(std::string_view awg) {
    for (int p = 1; p <= kWirePositions; ++p)
        if (awg == shortestNumberText(gauge(static_cast<float>(p)))) return p;
    return std::nullopt;
}

// Whether a mix name is in both lists, so that its list must be told.
bool inBothLists(int mixPosition) {
    const std::string_view name = mixNameAt(mixPosition);
    return rfMixPositionOf(name) && powerMixPositionOf(name);
}

// A figure above 0 as the entries read it, when its shortest text (what
// is typed into the entry) fits the entry's field.
std::optional<float> figureOf(std::string_view text, std::size_t width) {
    if (text.empty()) return std::nullopt;
    const std::optional<float> value = platform::parseNumber(text);
    if (!value || !(*value > 0) || shortestNumberText(*value).size() > width) return std::nullopt;
    return value;
}

struct Parts {
    std::string_view part, awg, inductance;
    std::vector<std::string_view> figures;  // "od=0.75", "mu=75", "power"
};

std::optional<Parts> partsOf(std::string_view address) {
    const std::vector<std::string_view> fields = split(address, '/');
    if (fields.size() < 3) return std::nullopt;
    return Parts{fields[0], fields[1], fields[2], {fields.begin() + 3, fields.end()}};
}

// The custom figures and the list, each given once: od, id, height, mu, power.
struct Extras {
    std::optional<float> od, id, height, mu;
    bool power = false;
};

bool readExtra(std::string_view field, Extras& extras) {
    if (sameText(field, kPowerList) && !extras.power) return extras.power = true;
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = field.substr(0, equals), value = field.substr(equals + 1);
    struct Slot {
        std::string_view name;
        std::optional<float>& figure;
        std::size_t width;
    };
    const Slot slots[] = {{"od", extras.od, kDimensionWidth}, {"id", extras.id, kDimensionWidth},
                          {"height", extras.height, kDimensionWidth}, {"mu", extras.mu, kPermeabilityWidth}};
    for (const Slot& slot : slots) {
        if (!sameText(name, slot.name)) continue;
        if (slot.figure) return false;
        slot.figure = figureOf(value, slot.width);
        return slot.figure.has_value();
    }
    return false;
}

// The custom core of the extras: all three dimensions or none, the I.D
// below the O.D as the entry has it.
std::optional<CoreDimensions> customCoreOf(const Extras& e) {
    if (!e.od && !e.id && !e.height) return CoreDimensions{};
    if (!e.od || !e.id || !e.height || !(*e.id < *e.od)) return std::nullopt;
    return CoreDimensions{*e.od, *e.id, *e.height};
}

}  // namespace

// Plain decimals from 0.00001 to 11 digits before the point, else with an
// exponent.
constexpr int kLeastPlainExponent = -5, kMostPlainExponent = 11;

std::string shortestNumberText(float figure) {
    const double x = figure;
    char text[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
        if (std::strtof(text, nullptr) == figure) break;
    }
    std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    if (figure != 0 && (exponent < kLeastPlainExponent || exponent > kMostPlainExponent)) return text;  // "2.5e-07"
    if (exponent < digits - 1) {
        std::snprintf(text, sizeof text, "%.*f", digits - 1 - exponent, x);
        return text;
    }
    // A whole number: its significant digits and zeros, not the binary
    // figure's further digits (3e11 is "300000000000", not "299999985664").
    std::string whole;
    for (const char* c = text; *c != 'e'; ++c)
        if (*c != '.') whole.push_back(*c);
    whole.append(static_cast<std::size_t>(exponent - (digits - 1)), '0');
    return whole;
}

std::string designAddress(const DesignInputs& d) {
    std::string address = std::string(sizeNameAt(d.sizePosition)) + "-" + std::string(mixNameAt(d.mixPosition)) + "/" +
                          shortestNumberText(gauge(static_cast<float>(d.wirePosition))) + "/" +
                          shortestNumberText(d.inductance);
    const CoreDimensions& c = d.customCore;
    if (d.sizePosition == kCustomCorePosition && !(c == CoreDimensions{}))
        address += "/od=" + shortestNumberText(c.od) + "/id=" + shortestNumberText(c.id) +
                   "/height=" + shortestNumberText(c.height);
    if (d.mixPosition == kCustomMixPosition && d.customPerm != 0) address += "/mu=" + shortestNumberText(d.customPerm);
    if (isPowerList(static_cast<float>(d.mixPosition)) && inBothLists(d.mixPosition)) address += "/" + std::string(kPowerList);
    return address;
}

std::optional<DesignInputs> designFromAddress(std::string_view address) {
    const std::optional<Parts> parts = partsOf(address);
    if (!parts) return std::nullopt;
    Extras extras;
    for (const std::string_view field : parts->figures)
        if (!field.empty() && !readExtra(field, extras)) return std::nullopt;
    const std::size_t dash = parts->part.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto size = sizePositionOf(parts->part.substr(0, dash));
    const auto mix = mixPositionOf(parts->part.substr(dash + 1), extras.power);
    const auto wire = wirePositionOf(parts->awg);
    const auto inductance = figureOf(parts->inductance, kInductanceWidth);
    const auto core = customCoreOf(extras);
    if (!size || !mix || !wire || !inductance || !core) return std::nullopt;
    // Custom figures only where the design uses them.
    if (*size != kCustomCorePosition && !(*core == CoreDimensions{})) return std::nullopt;
    if (*mix != kCustomMixPosition && extras.mu) return std::nullopt;
    DesignInputs design;
    design.sizePosition = *size;
    design.mixPosition = *mix;
    design.wirePosition = *wire;
    design.inductance = *inductance;
    design.customCore = *core;
    design.customPerm = extras.mu.value_or(0);
    return design;
}

}  // namespace kestravo
